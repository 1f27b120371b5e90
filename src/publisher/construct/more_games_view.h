#pragma once

#include "publisher/more_games_app.h"
#include "runtime/display/movie_clip.h"

#include <vector>

namespace pawkeep {

/// The more-games screen: a panel with a title, a close button, two scroll buttons and a list that
/// any number of games scroll through on eleven recycled rows.
class MoreGamesView : public Owner {
public:
    static constexpr int BTN_H = 128;
    static constexpr int BTN_BORDER_OFFSET = 75;
    static constexpr int BTN_SCROLL_SPD = 36;
    static constexpr int VISIBLE_BUTTONS_ON_SCREEN = 8;
    static constexpr int ROWS = 11;

    MoreGamesView(MoreGamesApp& model, MoreGamesApp::OnClick onClick);

    /// Opens it on top of that container.
    void show(Sprite& stageContainer);
    void close();
    bool isOpen() const { return panel_->parent() != nullptr; }
    void redraw(const std::vector<std::string>& list);

    MovieClip& panel() { return *panel_; }

private:
    struct Row {
        Ref<MovieClip> clip;
        int inx = 0;
        std::shared_ptr<GameInfo> gl;
    };

    void buildRows();
    void buildHeader();
    void drawRow(Row& row);
    void drawIcon(Row& row);
    void tapRow(MovieClip* clip, Event& event);
    void onStagePress();
    void onStageRelease();
    void update();
    void moveBy(double speed);
    void step(int d);
    void recycleDown();
    void recycleUp();
    int listSize() const { return list_ != nullptr ? static_cast<int>(list_->size()) : 0; }

    MoreGamesApp& model_;
    MoreGamesApp::OnClick onClick_;
    Ref<MovieClip> panel_;
    Ref<Sprite> outer_;
    Ref<Sprite> rowContainer_;
    std::vector<Row> rows_;
    const std::vector<std::string>* list_ = nullptr;
    int topIndex_ = 0;
    int shift_ = 0;
    double speed_ = 0;
    bool pressed_ = false;
    bool pressedLastFrame_ = false;
    double lastY_ = 0;
    double largestSpeed_ = 0;
    double buttonSpeed_ = 0;
    bool scrolling_ = false;
    MovieClip* pressedRow_ = nullptr;
    int spinnerFrame_ = 1;
    Handle<Sprite> stageContainer_;
};

} // namespace pawkeep
