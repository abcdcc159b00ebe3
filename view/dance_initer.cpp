/*
 * Picks the figure a win dances, turns its track names into points and hands the result to a
 * DanceManager. Create builds the layer that carries both components. Show then takes the figure
 * at the stored counter, moves the counter on, and either starts the dance or runs the callback
 * straight away. MakeFigure does not touch the counter, so a figure can also be built by index
 * without using up a turn.
 */
#include "view/dance_initer.h"

#include "platform/log.h"
#include "platform/ui/rect_transform.h"
#include "table/game_settings.h"
#include "table/player_pref_api.h"
#include "view/animation_settings.h"
#include "view/card_visuals.h"
#include "view/dance_manager.h"

namespace {
// The dance area in reference units: the table less half a card at every edge, so a card on any
// point of a track is whole on the screen.
constexpr Vector2 kDancePlaceSize{920, 1680};
}  // namespace

// Each figure's card counts add up to 52, for example 13 + 13 + 16 + 10 for LiliyaLeft1 to
// LiliyaHor4, and DanceManager::Init throws on any other sum. The place in this list is the index
// the stored counter holds, so a row inserted in the middle shifts the turns of those after it.
const std::vector<std::vector<DanceFigureTrack>>& DanceIniter::Figures() {
    static const std::vector<std::vector<DanceFigureTrack>> figures = {
        {{"Star", 52, 5}},
        {{"LeftArrow", 13, 2}, {"RightArrow", 13, 2}, {"CenterCircl", 26, 4}},
        {{"Perimetre", 52, 12}},
        {{"TriangleUp", 26, 7}, {"TriangleDown", 26, 12}},
        {{"Star", 30, 5}, {"Perimetre", 22, 12}},
        {{"Perimetre", 19, 6}, {"Perimetre2", 14, 10}, {"Perimetre3", 11, 8}, {"Perimetre4", 8, 12}},
        {{"PerTraingles1", 26, 6}, {"PerTraingles2", 26, 6}},
        {{"PerTraingles1", 13, 6},
         {"PerTraingles2", 13, 6},
         {"PerTraingles3", 13, 6},
         {"PerTraingles4", 13, 6}},
        {{"ScheduleTraingles1", 26, 12}, {"ScheduleTraingles2", 26, 12}},
        {{"ScheduleTraingles1", 13, 12},
         {"ScheduleTraingles2", 13, 12},
         {"ScheduleTraingles3", 13, 12},
         {"ScheduleTraingles4", 13, 12}},
        {{"ScheduleUp", 26, 9}, {"ScheduleDown", 26, 9}},
        {{"OECDCircl", 26, 12}, {"OECDArrow1", 13, 8}, {"OECDArrow2", 13, 8}},
        {{"VerLine", 26, 8}, {"HorLine", 26, 8}},
        {{"MountUp", 26, 10}, {"MountDown", 26, 10}},
        {{"Fountain", 52, 8}},
        {{"MalteseCross1", 13, 6},
         {"MalteseCross2", 13, 6},
         {"MalteseCross3", 13, 6},
         {"MalteseCross4", 13, 6}},
        {{"BigMalCross1", 13, 4}, {"BigMalCross2", 13, 4}, {"BigMalCross3", 13, 4}, {"BigMalCross4", 13, 4}},
        {{"CirclVerHor1", 26, 6}, {"CirclVer2", 13, 12}, {"CirclHor3", 13, 12}},
        {{"LiliyaLeft1", 13, 6}, {"LiliyaRight2", 13, 6}, {"LiliyaCentr3", 16, 6}, {"LiliyaHor4", 10, 4}},
        {{"CirclLines1", 12, 8},
         {"CirclLines2", 5, 4},
         {"CirclLines3", 5, 4},
         {"CirclLines4", 5, 4},
         {"CirclLines5", 5, 4},
         {"CirclLines6", 5, 4},
         {"CirclLines7", 5, 4},
         {"CirclLines8", 5, 4},
         {"CirclLines9", 5, 4}},
        {{"Atom1", 13, 8}, {"Atom2", 13, 8}, {"Atom3", 13, 8}, {"Atom4", 13, 8}},
        {{"Triquctrum1", 25, 9}, {"Triquctrum2", 9, 10}, {"Triquctrum3", 9, 10}, {"Triquctrum4", 9, 10}},
        {{"Circulation", 52, 26}},
        {{"FourSquare1", 13, 8}, {"FourSquare2", 13, 8}, {"FourSquare3", 13, 8}, {"FourSquare4", 13, 8}},
        {{"QuadroStar1", 26, 10}, {"QuadroStar2", 13, 10}, {"QuadroStar3", 13, 10}},
        {{"Labirint1", 26, 13}, {"Labirint2", 26, 13}},
        {{"Magendovid1", 26, 9}, {"Magendovid2", 26, 9}},
        {{"Hurt1", 26, 13}, {"Hurt2", 26, 13}},
        {{"Peak1", 39, 6}, {"Peak2", 13, 10}},
        {{"Cross1", 13, 8}, {"Cross2", 13, 6}, {"Cross3", 13, 6}, {"Cross4", 13, 6}},
        {{"ThreeCross", 52, 12}},
    };
    return figures;
}

DancerData DanceIniter::MakeFigure(int index) {
    const auto& figures = Figures();
    if (index < 0 || index >= int(figures.size())) {
        Log::Warn("Dance: no figure " + std::to_string(index));
        return {};
    }
    DancerData data;
    // One missing track drops the whole figure: without its cards the total would fall short of
    // 52, and DanceManager::Init would throw instead of the win simply going on.
    for (const DanceFigureTrack& t : figures[size_t(index)]) {
        std::vector<Vector2> points = AnimationSettings::Instance().GetTrack(t.name);
        if (points.empty()) {
            Log::Error(std::string("Dance: the track ") + t.name + " has no points");
            return {};
        }
        data.Add(std::move(points), t.cardCount, t.circleTime);
    }
    return data;
}

// Manager and initer both sit on the layer, so the cards, made under the manager's own object, are
// siblings of the dance area and not its children. The area only serves as a rectangle to map
// track points into.
DanceIniter* DanceIniter::Create(GameObject* parent) {
    GameObject* layer = CreateUIObject("Dance", parent);
    EnsureRectTransform(layer)->Stretch();
    GameObject* place = CreateUIObject("Dance Place", layer);
    RectTransform* placeRT = EnsureRectTransform(place);
    placeRT->SetSizeDelta(kDancePlaceSize);
    auto* manager = layer->AddComponent<DanceManager>();
    manager->dancePlace = placeRT;
    manager->cardDancePrefab = [](GameObject* p) { return CardVisuals::CreateFace(p, "Dancer"); };
    auto* initer = layer->AddComponent<DanceIniter>();
    initer->danceManager = manager;
    return initer;
}

DancerData DanceIniter::GetNextDanceTrack() {
    GameSettings& settings = GameSettings::Instance();
    const int index = settings.danceCurrentCounter;
    // The counter moves on even when this figure comes back empty, so one broken figure cannot
    // hold up the round. With a total of 31, counter 30 gives next = 31, which wraps to 0.
    DancerData figure = MakeFigure(index);
    int next = index + 1;
    // Past the last figure the round starts again; so does a counter a damaged record left
    // outside the figures, which would otherwise never come back to them.
    if (next >= settings.danceTotalCounter || next < 0) next = 0;
    settings.danceCurrentCounter = next;
    PlayerPrefAPI::Set();
    return figure;
}

void DanceIniter::Show(RectTransform* diamondRT, RectTransform* heartRT, RectTransform* clubRT,
                       RectTransform* spadeRT, std::function<void()> callback) {
    DancerData figure = GetNextDanceTrack();
    // Init() is false for a figure without tracks, which is how a bad index or a missing track
    // arrives here. The callback is moved only on the path that returns, so it is still whole for
    // the call below.
    if (danceManager && figure.Init()) {
        danceManager->Init({diamondRT, heartRT, clubRT, spadeRT}, std::move(figure));
        danceManager->Run(std::move(callback));
        return;
    }
    // Nothing to dance: the win goes on at once rather than wait for a dance that never ends.
    if (callback) callback();
}

// Cuts the dance short but does not drop it: the cards fly out first, and the callback given to
// Show still runs after that.
void DanceIniter::Hide() {
    if (danceManager) danceManager->DanceStop();
}
