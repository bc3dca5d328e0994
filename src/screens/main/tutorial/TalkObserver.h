#pragma once

#include "engine/scene/Component.h"

class DataReader;

/// A short exchange between the heroes, played once on this device when its hero joins the party.
class TalkObserver : public Component {
public:
    void Read(const DataReader& data);
    void Show();

private:
    struct Line {
        std::string heroId;
        std::string textKey;
    };

    Routine CoTalk();

    std::vector<Line> lines;
    std::string checkKey;
};
