/*
 * Collects a typed deal number as text and turns it into a game when OK accepts it. Keyboard
 * bindings and the layout's buttons call the same edit methods, which change the entry and then
 * redraw it through show(). Enabling the window resets the entry, reads the library size that OnOk
 * checks against and binds the keys; disabling it releases them. A refusal only writes a message
 * and leaves the entry for correction.
 */
#include "screens/settings/deal_number_screen.h"

#include <charconv>

#include "frame/gui_manager.h"
#include "hud/pop_up_manager.h"
#include "hud/window_look.h"
#include "platform/input_queue.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/ui/key_router.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "sound/sound.h"
#include "table/deal_numbers.h"
#include "table/game_settings.h"

namespace {
// The size depends on whether one card or three are drawn, so the same number can be valid in one
// mode and not in the other.
int librarySize() {
    return DealNumbers::LibrarySize(GameSettings::Instance().isOneCardSet);
}
}  // namespace

void DealNumberScreen::Open() {
    PopUpManager::RegisterLayouts();  // the dialog buttons
    if (!Resources::Has(kLayout)) Resources::Register(kLayout, &DealNumberScreen::BuildLayout);
    GUIManager::Instance().ShowUI<DealNumberScreen>("DealNumberScreen", false, false, nullptr);
}

void DealNumberScreen::OnAddListener() {
    if (!panel) panel = gameObject()->FindChild("Panel");
    WindowLook::PlayOpen(panel);
    entry.clear();
    libraryCount = librarySize();  // read once: the library is large
    show();
    World* world = World::Current();
    // Bindings still held mean the keys are already connected; binding again would make one key
    // press add its digit twice.
    if (!world || !keyBindings.empty()) return;
    KeyRouter& keys = world->Service<KeyRouter>();
    for (int d = 0; d <= 9; ++d) keyBindings.push_back(keys.Bind('0' + d, 0, [this, d] { AddDigit(d); }));
    keyBindings.push_back(keys.Bind(Key::Backspace, 0, [this] { Backspace(); }));
    keyBindings.push_back(keys.Bind(Key::Enter, 0, [this] { OnOk(); }));
    keyBindings.push_back(keys.Bind(Key::Escape, 0, [this] { OnCancel(); }));
}

void DealNumberScreen::InitUI() {
    UIBase::InitUI();
    show();
}

void DealNumberScreen::OnRemoveListener() {
    if (World* world = World::Current())
        if (KeyRouter* keys = world->FindService<KeyRouter>())
            for (int id : keyBindings) keys->Unbind(id);
    // Emptying the list is what lets the next enabling bind the keys again.
    keyBindings.clear();
}

void DealNumberScreen::AddDigit(int digit) {
    if (digit < 0 || digit > 9) return;
    // A refused digit returns before the message is cleared. Zero is accepted only after another
    // digit, so 105 can be typed but 015 becomes 15.
    if (entry.size() >= kMaxDigits || (entry.empty() && digit == 0)) return;
    entry.push_back(char('0' + digit));
    if (messageText) messageText->SetText("");
    show();
}

void DealNumberScreen::Backspace() {
    if (!entry.empty()) entry.pop_back();
    if (messageText) messageText->SetText("");
    show();
}

void DealNumberScreen::Clear() {
    entry.clear();
    if (messageText) messageText->SetText("");
    show();
}

std::string DealNumberScreen::Message() const {
    return messageText ? messageText->text() : std::string();
}

// Each text is checked for null because this also runs before the layout has filled the pointers.
void DealNumberScreen::show() {
    if (entryText) entryText->SetText(entry);
    if (promptText)
        promptText->SetText("Type a deal number from 1 to " + std::to_string(librarySize()) + ".");
}

void DealNumberScreen::refuse(const std::string& why) {
    if (messageText) messageText->SetText(why);
    if (GameSettings::Instance().isSoundSet)
        if (Sound* sound = Sound::Instance()) sound->Play("MissCard");
}

bool DealNumberScreen::OnOk() {
    const int count = libraryCount;
    if (entry.empty()) {
        refuse("Type a number first.");
        return false;
    }
    int number = 0;
    // The entry holds one to six digits here, so the largest value, 999999, fits an int and the
    // parse result needs no check.
    std::from_chars(entry.data(), entry.data() + entry.size(), number);
    if (number < 1 || number > count) {
        refuse("No deal " + entry + ": choose 1 to " + std::to_string(count) + ".");
        return false;
    }
    // A number within range can still fail to deal; the window then stays open with the entry
    // kept.
    if (!DealNumbers::PlayDeal(number)) {
        refuse("Deal " + entry + " cannot be dealt.");
        return false;
    }
    Log::Info("deal by number: " + entry);
    // This window, then the settings beneath it: the new deal is on the table.
    GUIManager& gui = GUIManager::Instance();
    gui.PopUI();
    gui.PopUI();
    return true;
}

// One pop, against two in OnOk, so the screen beneath stays open and no deal is started.
void DealNumberScreen::OnCancel() {
    GUIManager::Instance().PopUI();
}
