// The publisher's pages.
#include <string>

#include "app/plugin_controller.h"
#include "kit/farsi_text.h"
#include "kit/settings.h"
#include "platform/environment.h"
#include "platform/failures.h"
#include "platform/http.h"
#include "platform/links.h"

namespace Korvel {
namespace {

constexpr char StoreApp[] = "com.farsitel.bazaar";
constexpr char TelegramApp[] = "org.telegram.messenger";
constexpr char InstagramApp[] = "com.instagram.android";

// The prefix and the escaped value; nothing when there is no value.
std::string Address(const char* prefix, const std::string& value) {
    return value.empty() ? "" : prefix + Platform::PercentEncode(value);
}

// A page may be set by its whole address or by its name alone.
std::string PageAddress(const std::string& address, const char* site, const std::string& name) {
    return address.empty() ? Address(site, name) : address;
}

void Open(const Platform::Link& link) {
    if (link.WebAddress.empty() && link.AppAddress.empty()) return;
    Platform::Guarded([&] { Platform::Env().Links->Open(link); });
}

}  // namespace

void PluginController::OpenTavrinStudioCafebazaarPage() {
    const Settings& settings = CurrentSettings();
    Open({.WebAddress = settings.StorePageAddress,
          .AppPackage = StoreApp,
          .AppAddress = Address("bazaar://collection?slug=by_author&aid=", settings.StoreAuthorId)});
}

void PluginController::OpenCafebazaarRateAndReviewPage() {
    const Settings& settings = CurrentSettings();
    Open({.WebAddress = settings.StorePageAddress,
          .AppPackage = StoreApp,
          .AppAddress = Address("bazaar://details?id=", settings.PackageName),
          .IsEdit = true});
}

void PluginController::OpenTelegramChannel() {
    const Settings& settings = CurrentSettings();
    Open({PageAddress(settings.TelegramChannelAddress, "https://t.me/", settings.TelegramChannelName), TelegramApp});
}

void PluginController::OpenInstagramPage() {
    const Settings& settings = CurrentSettings();
    Open({PageAddress(settings.InstagramPageAddress, "https://www.instagram.com/", settings.InstagramPageName),
          InstagramApp});
}

void PluginController::ShareOnTelegram() {
    // The invitation ends in the link to the store, and is of no use without it.
    if (CurrentSettings().StorePageAddress.empty()) return;
    Open({Address("https://t.me/share/url?url=", Resources::FarsiText::ShareOnTelegramText()), TelegramApp});
}

void PluginController::OpenNorbraskWebsite() {
    Open({CurrentSettings().WebsiteAddress});
}

}  // namespace Korvel
