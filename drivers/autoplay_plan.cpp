#include "drivers/autoplay_plan.h"

std::string AutoplayStep::ToString() const {
    if (kind == Kind::TapStock) return "tap stock";
    return "drag " + std::to_string(card) + " -> " + std::to_string(target);
}

std::vector<AutoplayStep> BuildAutoplayPlan(const std::vector<ContractCommand>& solution, bool isOneCard) {
    using State = ContractCommand::State;
    std::vector<AutoplayStep> plan;
    auto taps = [&](int count) {
        for (int i = 0; i < count; ++i) plan.push_back({AutoplayStep::Kind::TapStock, 0, 0});
    };
    for (const ContractCommand& c : solution) {
        switch (c.Action()) {
            case State::Move:
                plan.push_back({AutoplayStep::Kind::Drag, c.IdFrom(), c.IdTo()});
                break;
            case State::ShiftDeckOnece:
                taps(1);
                break;
            case State::ShiftDeckTwice:
                taps(isOneCard ? 2 : 1);
                break;
            case State::ShiftDeckThird:
                taps(isOneCard ? 3 : 1);
                break;
            case State::ReverseDeck:
                taps(1);
                break;
            case State::TurnCard:  // done by the move that uncovers the card
            case State::Nothing:
                break;
        }
    }
    return plan;
}

int PlayedGestures(const std::vector<AutoplayStep>& plan, const std::vector<DataCardResume>& saved) {
    if (saved.size() > plan.size()) return -1;
    for (size_t i = 0; i < saved.size(); ++i) {
        const DataCardResume& s = saved[i];
        // A draw and a recycle are both one tap on the stock.
        const AutoplayStep made = s.ShiftDeck() || s.TurnDeck()
                                      ? AutoplayStep{AutoplayStep::Kind::TapStock, 0, 0}
                                      : AutoplayStep{AutoplayStep::Kind::Drag, s.id, s.bestPlaceId};
        if (!(made == plan[i])) return -1;
    }
    return int(saved.size());
}
