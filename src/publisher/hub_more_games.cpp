#include "publisher/velmora.h"

#include "publisher/more_games_app.h"
#include "runtime/runtime.h"
#include "runtime/web/web_client.h"

namespace pawkeep {

void VelMoraHub::askForMoreGamesList() {
    moreGameListloaded = -1;
    listTimer_.start();
    runtime().web().request(this, moreAppsListRequest(path(), requestValues()),
                            [this](const HttpReply& reply) { onMoreGamesList(reply); });
}

void VelMoraHub::onMoreGamesList(const HttpReply& reply) {
    if (!reply.ok()) {
        log("the more-games list failed: " + reply.error);
        return;
    }
    moreGameListloaded = 1;
    const std::optional<MoreGamesList> list = readMoreGamesList(reply.body);
    if (!list) {
        VelMora::debugLog("VelMora.getMoreApps: " + reply.body.substr(0, 200));
        return;
    }
    moreGamesAppList = impressionListOf(*list);
    moreGames->newGamesListFromServer(*list);
}

bool VelMoraHub::showMoreGames(DisplayObject& dsp) {
    if (moreGameListloaded == 0) {
        askForMoreGamesList();
    }
    if (!moreGamesEnable) {
        return false;
    }
    moreGames->show(dsp);
    send(moreAppsImpressionRequest(path(), requestValues(), moreGamesAppList),
         "the more-games impression");
    return true;
}

void VelMoraHub::onMoreGamesClick(const GameInfo& game) {
    dispatch(VelMora::MOREAPPS_CLICKED);
    runtime().system().openLink(game.record.marketUrl);
    send(moreAppsClickRequest(path(), requestValues(), game.record), "the more-games click");
}

} // namespace pawkeep
