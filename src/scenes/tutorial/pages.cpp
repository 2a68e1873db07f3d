// The guide's script. Each sentence has its own line, since a full stop is shaped rightly only at the end of one.
#include "scenes/tutorial/pages.h"

#include <string_view>
#include <utility>
#include <vector>

namespace Korvel::Scenes {

// Fills the controller's steps with the pages that the overlay later shows one at a time. A page
// lists, in order, its title, text, target, button, later button and picture, and what is left
// empty decides how it looks. Without a target the backdrop covers the screen; without a button
// the hand asks for a tap on the target, unless the step hides by touch. Targets are named by
// paths into the scene, so a renamed node has to be renamed here as well.
void WritePages(GamePlay::Tutorial::TutorialController& tutorial) {
    using namespace GamePlay::Tutorial;
    using enum TutorialViewType;
    // Replaces the step's whole list, so a second call for the same step would drop the pages of
    // the first.
    const auto write = [&](TutorialViewType step, std::vector<TutorialPage> pages) {
        tutorial.Step(step).Pages = std::move(pages);
    };
    // Stands on pages that have another one after them in the same step; the last page carries a
    // different button or none.
    constexpr std::string_view next = "بعدی";
    // Closes a step whose last page only explains and leads nowhere else.
    constexpr std::string_view understood = "فهمیدم";

    // clang-format off
    write(NewVersion, {
        {"خوش برگشتی!", "بازی نو شده و همه از اول شروع می‌کنند.\nبه پاس همراهی‌ات، یک کیسه طلا داری.",
         {}, "گرفتن هدیه", {}, "emoji/wrapped-gift"}});
    // The empty fifth place is the later button. It has to be kept, or the emoji's name would
    // become that button's caption.
    write(WelcomeMessage, {
        {"سلام، خوش آمدی!", "من مشاور تو هستم.\nالان جیبت تقریباً خالی است، ولی با هم پولدارترین آدم شهر را از تو می‌سازیم.",
         {}, "بزن بریم", {}, "emoji/money-bag"}});

    // With both a target and a button, the tail points at the job while the player goes on by the
    // button.
    write(YouMustSelectFirstEmployee, {
        {"اول یک شغل!", "پول از آسمان نمی‌بارد.\nبیا ببینیم با پولی که داری چه کاری می‌شود شروع کرد.",
         At("Home/NextJob"), "دیدن شغل‌ها"}});
    // The text says to tap the first entry, and the rows are counted from one, so Row_1 has to
    // stay the entry meant.
    write(EmployeeList, {
        {"از همین‌جا شروع کن", "هرچه پایین‌تر در فهرست، درآمد بیشتر.\nفعلاً روی اولی بزن.",
         At("EmployeeList/Jobs/Row_1")}});
    // Five pages explain the dialog from its facts to its preparation time, each with a button.
    // The sixth has none, so the player has to tap Select itself to go on.
    write(EmployeeDetail, {
        {"مشخصات شغل", "اینجا می‌بینی چه کاری است و کجا باید انجامش بدهی.",
         At("Dialogs/EmployeeDetail/Facts"), next},
        {"درآمد", "هر بار که حقوق می‌گیری، این مبلغ به پولت اضافه می‌شود.",
         At("Dialogs/EmployeeDetail/Income"), next},
        {"دوره درآمد", "فاصله دو حقوقت همین‌قدر است.",
         At("Dialogs/EmployeeDetail/IncomePeriod"), next},
        {"هزینه", "شروع هر کاری خرج دارد.\nاین مبلغ را فقط یک بار می‌پردازی.",
         At("Dialogs/EmployeeDetail/Price"), next},
        {"زمان آماده‌سازی", "بعد از انتخاب شغل، این‌قدر طول می‌کشد تا کار راه بیفتد.",
         At("Dialogs/EmployeeDetail/OperationPeriod"), next},
        {"همه‌چیز آماده است", "این دکمه را بزن تا اولین شغلت را بگیری.",
         At("Dialogs/EmployeeDetail/Select")}});
    // The target is a part of an entry in a list, so a helper looks for it instead of a fixed
    // path. The next step uses the same helper with Collect.
    write(FirstEmployeeInOperationList, {
        {"عجله داری؟", "شغلت دارد آماده می‌شود.\nروی طلا بزن تا ببینی چطور می‌شود همین الان تمامش کرد.",
         InFirstJobOperation("Finish")}});
    write(FirstEmployeeOperationCompleted, {
        {"شغلت آماده شد!", "این دکمه را بزن تا کار را شروع کنی.",
         InFirstJobOperation("Collect")}});
    // Naming no part points at the income entry itself; the later steps name Collect, LevelUp or
    // Accountant within it.
    write(CongratulationForGetFirstEmployee, {
        {"مبارک است!", "حالا شاغلی.\nهمه شغل‌هایت را همین‌جا، در بخش درآمدها، می‌بینی.",
         InFirstJobIncome(), "چه خوب"}});
    // The text asks for no tap and there is no button, so the look depends on the step's
    // IsHideByTouch: when set, the touch hint and the tail appear, otherwise the hand.
    write(CalculateFirstEmployeeIncom, {
        {"حقوقت در راه است", "این نوار که پر شود، حقوقت آماده است.",
         InFirstJobIncome()}});
    write(ReadyFirstPlayerEmployeeIncome, {
        {"اولین حقوقت رسید!", "بزن و برش دار.\nتا برداشت نکنی، دوره بعدی شروع نمی‌شود.",
         InFirstJobIncome("Collect")}});
    // Points at the Add part of the same Home/NextJob that an earlier step lights as a whole.
    write(HomeAddNextJob, {
        {"وقت پیشرفت است", "پولت به شغل بعدی می‌رسد.\nشغل قبلی هم سر جایش می‌ماند و از هر دو درآمد داری.",
         At("Home/NextJob/Add")}});

    // Begins the way from a job that is too dear to the store, its exchange tab and the exchange
    // itself, which the next two steps follow.
    write(NotEnoughCashForSelectEmployee, {
        {"پولت نمی‌رسد؟", "لازم نیست صبر کنی.\nدر فروشگاه می‌توانی طلاهایت را به پول تبدیل کنی.",
         At("Dialogs/EmployeeDetail/PriceHint"), "برویم فروشگاه"}});
    write(Store, {
        {"این هم فروشگاه", "اینجا هم طلای رایگان می‌گیری و هم طلا را پول می‌کنی.\nروی تبدیل طلا بزن.",
         At("Store/ExchangeTab")}});
    // The first two pages wait for the player's own taps, on Up and then on Change. The third
    // shows the cash that came in and offers a button to go on. AddTutorial looks up the same Up
    // button by its path.
    write(StoreChangeGold, {
        {"چند طلا؟", "این دکمه را آن‌قدر بزن تا پولت به شغل بعدی برسد.",
         At("Store/Exchange/Count/Up")},
        {"حالا تبدیل کن", "این دکمه را بزن تا طلاها پول شوند.",
         At("Store/Exchange/Change")},
        {"پول به حسابت آمد", "حالا برویم سراغ شغل بعدی.",
         At("Status/Cash"), "دیدن شغل بعدی"}});

    write(JobExperienceLevelUp, {
        {"باتجربه‌تر شو", "با کمی خرج، تجربه‌ات در این شغل بالا می‌رود و درآمدش بیشتر می‌شود.\nامتحان کن!",
         InFirstJobIncome("LevelUp")}});
    write(EmploymentAccountants, {
        {"حسابدار بگیر", "حسابدار درآمد این شغل را خودش برمی‌دارد، حتی وقتی در بازی نیستی.",
         InFirstJobIncome("Accountant")}});

    // This dialog has a hint for each thing that can be lacking: PriceHint for money, LevelHint
    // here, and RequirementsHint for documents.
    write(EmployeePreRequestLevel, {
        {"این شغل سطح بالاتری می‌خواهد", "سطحت که بالا برود، قفلش باز می‌شود.\nبیا راهش را نشانت بدهم.",
         At("Dialogs/EmployeeDetail/LevelHint"), "نشانم بده"}});
    write(PlayerLevel, {
        {"این سطح توست", "هر دارایی که بخری، این نوار جلوتر می‌رود.\nپر که شود، یک سطح بالا می‌روی.",
         At("Status/Level"), "دیدن دارایی‌ها"}});
    // The text names personal items, so they have to remain the first of the asset kinds.
    write(SelectPersonalItemInAssetType, {
        {"از چیزهای کوچک شروع کن", "ماشین و خانه بماند برای بعد.\nفعلاً روی لوازم شخصی بزن.",
         At("Assets/Kinds/Row_1")}});
    // The target moves between the pages, from the item with its percentage to the level bar that
    // the percentage fills. The second text explains that the bar moves only once the purchase is
    // collected.
    write(SelectFirstPersonalItem, {
        {"هر خرید، یک قدم", "درصد کنار هر وسیله نشان می‌دهد خریدنش چقدر از نوار سطحت را پر می‌کند.",
         At("Assets/PersonalItems/Row_1"), next},
        {"تحویل یادت نرود", "خریدت را که در بخش عملیات تحویل بگیری، این نوار جلو می‌رود.",
         At("Status/Level"), understood}});
    write(PreRequestDocumnets, {
        {"این شغل مدرک می‌خواهد", "اول در دوره‌اش ثبت‌نام کن و مدرکش را بگیر، بعد برگرد سراغ این شغل.",
         At("Dialogs/EmployeeDetail/RequirementsHint"), "دیدن مدارک"}});

    // The one page with two buttons: the fifth value captions Later, which stays hidden on all the
    // others.
    write(AfterCashSafeCapacityIsFull, {
        {"دیگر جا نداری!", "ظرفیت پول نقدت پر شده.\nیا خرجش کن، یا محل سکونتی بگیر که پول بیشتری در آن جا شود.",
         At("Status/Capacity"), "محل سکونت", "باشد برای بعد"}});
    // The text tells the player to start with the guesthouse, which therefore has to be the first
    // kind.
    write(SelectPlayerResidenceType, {
        {"کجا زندگی کنیم؟", "هرچه جای بهتری بگیری، ظرفیت پولت بیشتر می‌شود.\nاز مسافرخانه شروع کن.",
         At("Residence/Kinds/Row_1")}});
    // Calls the first entry the cheapest, which holds only while the list begins with the lowest
    // price.
    write(SelectPlayerResidenceFirstChild, {
        {"یک جای جمع‌وجور", "اولی از همه ارزان‌تر است.\nرویش بزن تا ببینیم چطور جایی است.",
         At("Residence/Entries/Row_1")}});
    // Every page has a button, so unlike EmployeeDetail this step ends without asking for a tap in
    // the dialog.
    write(PlayerResidenceDetail, {
        {"مشخصات محل", "اندازه و نشانی‌اش را اینجا می‌بینی.",
         At("Dialogs/Estate/Facts"), next},
        {"قیمت", "این مبلغ را فقط یک بار می‌پردازی.",
         At("Dialogs/Estate/Price"), next},
        {"ظرفیت پول نقد", "مهم‌ترین عدد همین است.\nاینجا تا این مبلغ می‌توانی پول نگه داری.",
         At("Dialogs/Estate/Capacity"), next},
        {"زمان تحویل", "این‌قدر طول می‌کشد تا آماده شود و اسباب‌کشی کنی.",
         At("Dialogs/Estate/OperationPeriod"), understood}});
    write(PlayerResidencePreRequestCertificates, {
        {"مدرک شناسایی لازم است", "بدون مدرک شناسایی به کسی جا نمی‌دهند.\nاز پروفایلت می‌توانی درخواستش کنی.",
         At("Dialogs/Estate/Requirements"), "برویم پروفایل"}});
    // The text speaks of two documents, but the target is the birth certificate alone.
    write(Profile, {
        {"مدارک شناسایی", "اول پروفایلت را کامل کن.\nسطحت که رسید، شناسنامه و کارت ملی را همان‌جا درخواست می‌کنی.",
         At("Dialogs/Profile/View/BirthCertificate")}});

    write(Achievement, {
        {"مأموریت‌ها طلا دارند", "هر مأموریت را که تمام کنی، طلا می‌گیری.\nهمیشه از این منو پیدایشان می‌کنی.",
         At("Status/Menu"), "دیدن مأموریت‌ها", {}, "emoji/trophy"}});
    write(RichestPlayer, {
        {"پولدارترین‌ها", "ثروتت را با بقیه بازیکن‌ها مقایسه کن.\nجدولش در همین منو است.",
         At("Status/Menu"), "دیدن جدول", {}, "emoji/crown"}});
    // The two empty values are the button and the later button. Leaving the first empty makes the
    // hand ask for a tap on the flag, and both keep the picture in the sixth place.
    write(Adventure, {
        {"دنیا بزرگ‌تر از این‌هاست", "در کشورهای دیگر هم می‌شود پولدار شد.\nروی پرچم بزن.",
         At("Status/Country"), {}, {}, "emoji/airplane"}});
    write(AdventureDetail, {
        {"سفر و رویداد", "هر کشور شغل‌ها و پول خودش را دارد و با بالا رفتن سطحت باز می‌شود.\nرویدادها هم مسابقه‌های چندروزه‌اند.",
         At("Dialogs/Adventure/Countries/Row_2"), understood}});
    // States that these papers count as wealth but take no room in the cash capacity, so the text
    // has to change along with that rule.
    write(PaperKorvel, {
        {"اوراق بهادار", "پولدار که شدی، اوراق بخر.\nجزو ثروتت حساب می‌شود و از ظرفیت پول نقدت جا نمی‌گیرد.",
         At("Status/PaperCash"), "دیدن اوراق"}});
    write(GoodGrade, {
        {"مدال قهرمانی", "همه‌چیز که پول نیست!\nبا کمک به خیریه‌ها مدال می‌گیری.\nروی مدال بزن.",
         At("Status/GoodGrade")}});
    write(Charities, {
        {"خیریه‌ها", "هر خیریه به چیزهایی نیاز دارد.\nروی اولی بزن تا ببینیم.",
         At("Dialogs/GoodGrade/Charities/Row_1")}});
    // Five pages, one for each part of the detail: what the charity does, three kinds of help it
    // may need, and the reward.
    write(CharityDetail, {
        {"درباره خیریه", "اینجا می‌خوانی که این خیریه چه کار می‌کند.",
         At("Dialogs/GoodGrade/Detail/Info"), next},
        {"کمک مالی", "برای حمایت، این تعداد از اوراق بهادارت را می‌بخشی.",
         At("Dialogs/GoodGrade/Detail/Cost"), next},
        {"نیروی کار", "حسابدار این شغل‌ها به خیریه می‌رود.\nبعدش می‌توانی دوباره حسابدار بگیری.",
         At("Dialogs/GoodGrade/Detail/Accountant"), next},
        {"تخصص", "بعضی خیریه‌ها به کسی نیاز دارند که مدرکش را داشته باشد.",
         At("Dialogs/GoodGrade/Detail/Education"), next},
        {"پاداش تو", "حمایتت این‌قدر طول می‌کشد و آخرش این تعداد مدال می‌گیری.",
         At("Dialogs/GoodGrade/Detail/Reward"), understood}});
    // Promises that a win halves the operation's time; keep it in step with the game's rule.
    write(MiniGame, {
        {"شانست را امتحان کن", "با این دکمه سر پولت بازی می‌کنی.\nاگر ببری، زمان این عملیات نصف می‌شود.",
         InFirstOperation("MiniGame")}});
    // clang-format on
}

}  // namespace Korvel::Scenes
