/*
 * Builds a run by settling the data folder first, then the engine on top of it, then the shared
 * launch options, and last the plugs that the parts of the game find each other through. After
 * that each frame hands over waiting links when they can be taken and steps the engine.
 */
#include "app/app.h"

#include "app/embedded_game_server.h"
#include "app/local_login_client.h"
#include "app/photo_picker_plug.h"
#include "catalog/catalog_plugs.h"
#include "community/community_plugs.h"
#include "desktop/desktop_host.h"
#include "desktop/photo_picker.h"
#include "engine/core/services.h"
#include "engine/data/log.h"
#include "engine/device.h"
#include "foundation/scenes/dont_destroy_loader.h"
#include "host/foundation_plugs.h"
#include "host/links/gift_code_monitor.h"
#include "story/chapter_story_plugs.h"
#include "templates/host/promotion_plugs.h"
#include "templates/templates.h"

namespace mirelune {

// The app takes a folder itself only when none is given. The members are set in the order of their
// declaration, so the folder is settled before the engine asks for its path.
App::App(Given given)
    : ownFolder(given.folder ? std::nullopt : std::make_optional<DataFolder>(given.options.data)),
      folder(given.folder ? *given.folder : *ownFolder),
      engine(Platform{given.clock, given.random, given.screen, folder.Path(), given.host,
                      given.scripted, given.contentFolder}) {
  // Set before the plugs, since the game server's plug reads its address and data folder from
  // here.
  LaunchOptions& options = LaunchOptions::Current();
  options = std::move(given.options);
  options.data = folder.Path();

  RegisterTemplates();
  PlugHostIntoFoundation();
  PlugGameServer(engine.content.FilePath(""));
  if (Host* host = Host::Current()) host->OnLaunch();
  PlugCatalogue();
  PlugChapterStory();
  PlugCommunity();
  PlugPhotoPicker(folder.Path(), given.scripted);
  PlugLocalLoginClient();
  PlugPromotions();
  // Comes last, when everything above is plugged in.
  StartUp::Begin();
}

App::~App() = default;

std::unique_ptr<Host> App::MakeHost(const LaunchOptions& options) {
  return DesktopHost::FromOptions(options);
}

void App::Save() { Settings().Save(); }

void App::DropFile(const std::string& path) {
  if (auto* picker = Services::Current().Find<DesktopPhotoPicker>()) picker->Drop(path);
}

void App::OpenLink(std::string url) { waitingLinks.push_back(std::move(url)); }

bool App::Frame(bool draw) {
  const GiftCodeMonitor* monitor = GiftCodeMonitor::Instance();
  if (!waitingLinks.empty() && monitor && monitor->isMonitoring) {
    Host* host = Host::Current();
    // The list is emptied before the loop, so a link that arrives while the host handles one waits
    // for the next frame and does not disturb the iteration.
    for (const std::string& url : std::exchange(waitingLinks, {})) {
      if (host) {
        host->OpenLink(url);
      } else {
        Log("The link {} is dropped: the game runs without a host to take it.", url);
      }
    }
  }
  return engine.Frame(draw);
}

}  // namespace mirelune
