#pragma once
// Automatic drink machines: each runs one timed batch when the scene starts
// and again whenever one of its products is served, unless it is working or
// locked. At the end it clones its glass or cup template and hands every clone
// on. `DrinkMachine` runs the batch once for the four kinds from a row of
// `DrinkMachineRow`; the kinds differ in their frames and hand-off.
#include <string>
#include <vector>

#include "platform/Routine.h"
#include "platform/Ui.h"
#include "platform/World.h"

class IndianDishesHolderManager;
class Jicer_Soda_Manager;

// How a machine's frames run during a batch.
enum class MachineFrames {
    WholeSecondSteps,   // once through, the step floor(T / frames) whole seconds
    Cycle,              // the pot's frames round and round every 0.1 s
    Alternate,          // the pour picture between its first two frames every 0.1 s
};

struct DrinkMachineRow {
    const char* kindName = "";
    int (*timer)() = nullptr;            // whole seconds, read at each batch
    bool honoursInstantCook = true;
    bool refreshesTierAtStart = false;   // the tier is read again at every start
    float popFirst = 2.5f, popSecond = 2;
    MachineFrames frames = MachineFrames::WholeSecondSteps;
    void (*startSound)() = nullptr;
    bool endsWithTemplateFill = false;   // the template's drink level ends the batch, not the ring
    bool oneGlass = false;               // one glass per batch at every tier
};

class DrinkMachine : public eng::Behaviour<DrinkMachine> {
public:
    explicit DrinkMachine(const DrinkMachineRow& row) : row_(&row) {}
    const DrinkMachineRow& row() const { return *row_; }

    eng::Ref<eng::Object> glass;        // the template (`CoffeeCup` of the coffee machine)
    eng::Ref<eng::Object> glassClone;   // the last clone
    eng::Ref<eng::Object> timer;        // the ring; its first child's fill runs 0 to 1
    std::vector<eng::Sprite> upgradeImage;
    bool isWorking = false;
    bool isLocked = false;
    int glassToMake = 1;
    bool isInstantCook = false;
    int timerOfMachine = 0;             // the batch time taken at its start
    eng::RoutineHandle fillCoutine;

    void start() override { startJuicer(); }
    void startJuicer();
    void setTime();
    void activeInstantCooking() { isInstantCook = true; }
    virtual void upgradeItem() {}
    // Logs a list shorter than the batch needs; true when long enough.
    bool checkList(size_t size, size_t needed, const char* what) const;

protected:
    // The picture and frames the batch shows.
    virtual eng::Image* framesTarget() const { return gameObject()->getComponent<eng::Image>(); }
    virtual const std::vector<eng::Sprite>& batchFrames() const;
    // Start of a batch, after `isWorking` is set and before the ring.
    virtual void onBatchStarted() {}
    virtual void onBatchEnded() {}
    // The clone's look before it is shown.
    virtual void dressClone(eng::Object* /*clone*/) {}
    virtual void handOn(eng::Object* clone);
    virtual void afterHandOff() {}
    void setPicture(const std::vector<eng::Sprite>& list, int i) const;

private:
    void runRing(bool endsBatch);
    void endBatch();
    eng::Routine framesOnce(eng::Ref<eng::Image> target, std::vector<eng::Sprite> frames, int step);
    eng::Routine framesEvery(eng::Ref<eng::Image> target, std::vector<eng::Sprite> frames, bool alternate);
    const DrinkMachineRow* row_;
};

const DrinkMachineRow& sugerCaneMachineRow();
const DrinkMachineRow& coffeeMachineRow();
const DrinkMachineRow& chattiLassiRow();
const DrinkMachineRow& juicerSodaRow();

// Sugar-cane and coffee machines: tier frames copied over the frames in use.
class TieredDrinkMachine : public DrinkMachine {
public:
    using DrinkMachine::DrinkMachine;
    eng::Ref<IndianDishesHolderManager> indianDishesHolderManager;
    std::vector<eng::Sprite> machineAnimationSprite;   // the frames in use; their number is the frame count
    std::vector<eng::Sprite> update1, update2, update3;
    void upgradeItem() override;
protected:
    virtual const std::string& tierKey() const = 0;
    virtual void refreshTemplate() = 0;
    const std::vector<eng::Sprite>& batchFrames() const override { return machineAnimationSprite; }
};

class SugerCaneMachine : public eng::Behaviour<SugerCaneMachine, TieredDrinkMachine> {
public:
    SugerCaneMachine() : Behaviour(sugerCaneMachineRow()) {}
protected:
    const std::string& tierKey() const override;
    void refreshTemplate() override;
    void handOn(eng::Object* clone) override;
};

class CoffeeMachine : public eng::Behaviour<CoffeeMachine, TieredDrinkMachine> {
public:
    CoffeeMachine() : Behaviour(coffeeMachineRow()) {}
    eng::Ref<eng::Object>& CoffeeCup() { return glass; }
    int& coffeeCupToMake() { return glassToMake; }
protected:
    const std::string& tierKey() const override;
    void refreshTemplate() override;
    void handOn(eng::Object* clone) override;
};

class Chatti_Lassi : public eng::Behaviour<Chatti_Lassi, DrinkMachine> {
public:
    Chatti_Lassi() : Behaviour(chattiLassiRow()) {}
    eng::Ref<IndianDishesHolderManager> indianDishesHolderManager;
    eng::Ref<eng::Object> chattiAnimation;   // the stirred pot
    std::vector<eng::Sprite> chattiAnimationSprite;
    int& timerOfChatti() { return timerOfMachine; }
    void upgradeItem() override;
protected:
    eng::Image* framesTarget() const override;
    const std::vector<eng::Sprite>& batchFrames() const override { return chattiAnimationSprite; }
    void onBatchStarted() override;
    void handOn(eng::Object* clone) override;
};

class Juicer_Soda : public eng::Behaviour<Juicer_Soda, DrinkMachine> {
public:
    Juicer_Soda() : Behaviour(juicerSodaRow()) {}
    eng::Ref<Jicer_Soda_Manager> juicer_Soda_Manager;
    eng::Ref<eng::Object> poringImages;   // the pour picture
    std::vector<eng::Sprite> spriteOfPouring;   // the pour frames in use
    std::vector<eng::Sprite> spriteOf0Pouring, spriteOf1Pouring, spriteOf2Pouring;
    void upgradeItem() override;
protected:
    eng::Image* framesTarget() const override;
    const std::vector<eng::Sprite>& batchFrames() const override { return spriteOfPouring; }
    void onBatchStarted() override;
    void onBatchEnded() override;
    void dressClone(eng::Object* clone) override;
    void handOn(eng::Object* clone) override;
    void afterHandOff() override;
};
