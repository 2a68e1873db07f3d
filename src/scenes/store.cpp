// The look of the store.
#include "screens/store/store.h"

#include "scenes/shell.h"

namespace Korvel::Scenes {
namespace {

using GamePlay::Store;

// What is given, an arrow, and what comes of it.
Node Trade(const char* given, const char* gained) {
    // The row runs from right to left, as Farsi does, so the arrow between the two pictures points
    // left, towards what is gained.
    return Row({Picture(given, 124), Picture("art/left", 44).Colored(Colors::Blue), Picture(gained, 124)})
        .Gap(28)
        .Justify(Align::Centre)
        .Fill(Colors::Mist, Metrics::Corner);
}

// Sets a card that explains the offer above the button that starts the video. The reward is a text
// in a field of the store and not a fixed label, because it depends on the player's level, as the
// paragraph in the card says.
Node FreeGold(Store& store) {
    return Column({
                      Card({
                               Trade("emoji/clapper-board", "emoji/coin").Height(260),
                               Label("ویدیو ببین، طلا بگیر", Styles::Heading).TextCentred(),
                               Label("یک ویدیوی کوتاه را تا آخر ببین.\n"
                                     "هرچه سطحت بالاتر باشد، جایزه‌ات بیشتر است.",
                                     Styles::Paragraph)
                                   .Colored(Colors::Muted)
                                   .TextCentred(),
                               Chip({Picture("emoji/coin", 56),
                                     Text(store.AdVideoGoldCountValueTextMesh, Styles::Display).Named("Reward")},
                                    Colors::PaleGold)
                                   .Pad(32, 8)
                                   .Centred(),
                           })
                          .Gap(Metrics::Margin)
                          .Pad({16, 16, 28, 16}),
                      Button("Video", store.AdVideoButtonObject, Looks::Green, "تماشای ویدیو").Height(88),
                  })
        .Gap(Metrics::Margin);
}

// Takes the number of coins from a stepper in the first card and shows in the second what the
// exchange comes to: the price of one coin, the money gained and the balance afterwards. The
// button that carries it out stands below both cards.
Node Exchange(Store& store) {
    // Made ahead of the tree because the stepper takes it as a ready node, between the handles of
    // its up and down buttons.
    const Node count =
        Chip({Picture("emoji/coin", 56), Text(store.ChangeGoldGoldCountTextMesh, Styles::Display).Named("Value")},
             Colors::PaleGold);
    // The new balance and the warning about capacity are each bound to an object of their own, so
    // that the store can switch them one by one. Both are 48 high, so the card keeps its height
    // when one takes the place of the other. Neither starts inactive here, which leaves the choice
    // to the store's script.
    return Column({
                      Card({
                               Trade("emoji/coin", "emoji/money-bag").Height(176),
                               Label("چند طلا را تبدیل کنیم؟", Styles::Heading).TextCentred(),
                               Stepper("Count", store.ChangeGoldUpArrowButtonObject, count,
                                       store.ChangeGoldDownArrowButtonObject)
                                   .Gap(Metrics::Gap)
                                   .Pad(60, 0),
                           })
                          .Gap(Metrics::Margin)
                          .Pad({16, 16, 24, 16}),
                      Card({
                               ValueLine("قیمت هر طلا", store.ChangeGoldGoldPriceTextMesh).Named("Price").Height(48),
                               ValueLine("پولی که می‌گیری", store.ChangeGoldPriceValueTextMesh,
                                         Styles::Money)
                                   .Named("Worth")
                                   .Height(48),
                               ValueLine("موجودی بعد از تبدیل", store.ChangeGoldCashValueTextMesh)
                                   .Named("NewCash")
                                   .Height(48)
                                   .Bind(store.ChangeGoldNewCashObject),
                               Chip({Label("این مبلغ در ظرفیت پول نقدت جا نمی‌شود",
                                           Styles::Warning)},
                                    Colors::PaleRed)
                                   .Named("TooMuch")
                                   .Height(48)
                                   .Bind(store.ChangeGoldCapacityMessageObject),
                           })
                          .Gap(2),
                      Button("Change", store.ChangeGoldChangeButtonObject, Looks::Gold, "تبدیل طلا به پول").Height(88),
                  })
        .Gap(Metrics::Margin);
}

}  // namespace

// Puts the store's script on the view's node first, as the header, the tabs and both pages are
// built around its fields.
void AddStore(Shell& shell) {
    const Node view("Store");
    auto& store = view.Add<Store>();
    // Each tab is given by a name for its node, a title for the player and its page. The tabs
    // grow, so they take the height that the header leaves. A new page needs a builder like
    // FreeGold and one more entry here.
    shell.AddView(GamePlayViewType::Store,
                  view.Holds({Page({
                      ViewHeader(store.CloseButtonObject, "emoji/shopping-cart", Label("فروشگاه", Styles::Heading)),
                      Tabs(store.TabObject,
                           {{"FreeGold", "طلای رایگان", FreeGold(store)}, {"Exchange", "تبدیل طلا", Exchange(store)}})
                          .Grow(),
                  })}));
}

}  // namespace Korvel::Scenes
