#pragma once

#include "runtime/display/movie_clip.h"
#include "salon/dress_drag.h"
#include "salon/salon.h"
#include "webgame/elastic_btn_helps.h"
#include "webgame/event_map.h"

#include <memory>
#include <vector>

namespace pawkeep {

/// The kit's own wardrobe: the items of one category, each to be dragged onto the pet. Frame K
/// shows category K. An item is a child named by its part and frame, as "p1_2"; in salon 2 the
/// items lie on the pages of `stepMC`, turned by `btnLeft` and `btnRight`, and `btnClose` closes
/// the panel. The item that the pet wears is missing from the panel.
///
/// Sends a `ParamEvent` for each item dropped on the pet and, in salon 2, "close" when it has
/// closed.
class DressPanel : public MovieClip, public IDispose {
public:
    static constexpr const char* CLOSE = "close";

    DressPanel(const ClipArt& art, const Salon* salon);

    void show();
    void showDressIndex(int category, int page = 1);
    void refreshPanel();
    void dispose() override;

    bool isShown() const { return shown_; }

private:
    void select(MouseEvent& press);
    void close();
    void turnPage(int by);
    const Sprite& itemHolder() const;
    std::vector<DisplayObject*> items() const;

    const Salon& salon_;
    bool shown_ = false;
    EventMap m_eventMap;
    ElasticBtnHelps closeHover_;
    std::vector<std::unique_ptr<ElasticBtnHelps>> itemHovers_;
    std::shared_ptr<DressItemHelp> drag_;
    std::string part_;
};

} // namespace pawkeep
