// The game's fixed Persian texts, in logical order: each passes through Fa before it is shown.
#pragma once

#include <string>

// A text with "{0}" is a format for fmt::format. Brackets stand reversed, since shaping mirrors their places.
namespace Korvel::Resources::FarsiText {

// The title.
inline constexpr char Velmora[] = "Velmora";

// Amounts and measures.
inline constexpr char Hezar[] = "هزار";
inline constexpr char Milioon[] = "میلیون";
inline constexpr char Miliard[] = "میلیارد";
inline constexpr char Biliard[] = "هزار میلیارد";
inline constexpr char Terilioon[] = "میلیون میلیارد";
inline constexpr char Month[] = "ماه";
inline constexpr char Metr[] = "متر";
inline constexpr char Level[] = "سطح";
inline constexpr char Sath[] = "سطح";

// Currencies.
inline constexpr char Toman[] = "تومان";
inline constexpr char Lir[] = "لیر";
inline constexpr char Ringit[] = "رینگیت";
inline constexpr char Derham[] = "درهم";
inline constexpr char Youan[] = "یوان";
inline constexpr char Yen[] = "ین";
inline constexpr char Ruble[] = "روبل";
inline constexpr char Euro[] = "یورو";
inline constexpr char Pond[] = "پوند";
inline constexpr char Dolar[] = "دلار";

// Local notifications.
inline constexpr char AmaliateTamamShod[] = "عملیات {0} {1} تمام شد";
inline constexpr char Kojaiee_Farsi[] = "کجایی؟؟؟";
inline constexpr char GameOpenNotificationMessage_1[] =
    "تا الان کلی پول جمع شده، نمی‌خوای بری یه فکری واسشون بکنی؟";
inline constexpr char GameOpenNotificationMessage_2[] =
    "می‌دونستی اگه ظرفیت پول نقدت پر بشه، دیگه به موجودی نقدیت اضافه نمی‌شه؟";
inline constexpr char GameOpenNotificationMessage_3[] =
    "کم‌کم داریم نگرانت می‌شیم، یه سر بزن بفهمیم حالت خوبه.";

// Tasks and the names of things.
inline constexpr char BardashtMablagh[] = "برداشت مبلغ";
inline constexpr char DaryaftMadrak[] = "دریافت مدرک";
inline constexpr char DaryaftKala[] = "دریافت کالا";
inline constexpr char TakmileAmaliat[] = "تکمیل عملیات";
inline constexpr char DarkhasteCarteMelli[] = "درخواست کارت ملی";
inline constexpr char DarkhasteShenasnameh[] = "درخواست شناسنامه";
inline constexpr char DarkhastePassport[] = "درخواست پاسپورت";
inline constexpr char ShorooeKar[] = "شروع کار";
inline constexpr char DaryafteVisa[] = "دریافت ویزا";
inline constexpr char DaryafteMedaleGhahremani[] = "دریافت مدال قهرمانی";
inline constexpr char ZarfiatePooleNaghdPorShodehAst[] = "ظرفیت پول نقد پر شده است";
inline constexpr char MamooriatAnjamShod[] = "مأموریت انجام شد!";
inline constexpr char Khodro[] = "خودرو";
inline constexpr char MotorSiklet[] = "موتورسیکلت";
inline constexpr char Motorsiklet[] = "موتورسیکلت";
inline constexpr char Visaye[] = "ویزای";
inline constexpr char Keshvar[] = "کشور";

// Start-up, events and the server.
inline constexpr char DarhaleSafarBe[] = "در حال سفر به {0}";
inline constexpr char DarhaleVoroodBeRoydade[] = "در حال ورود به رویداد";
inline constexpr char DarhaleAmadehSaziRooydad[] = "در حال آماده‌سازی رویداد";
inline constexpr char DaryafteDadehHaAzServer[] = "دریافت داده‌ها از سرور...";
inline constexpr char DaryafteFilehaAzServer[] = "دریافت فایل‌ها از سرور...";
inline constexpr char DaryafteTasavirAzServer[] = "دریافت تصاویر از سرور...";
inline constexpr char TaShorooeDoreh[] = "تا شروع رویداد";
inline constexpr char TaPayaneDoreh[] = "تا پایان رویداد";
inline constexpr char MontazereShoroo[] = "منتظر شروع";
inline constexpr char Parvaz[] = "پرواز";
inline constexpr char KDBEBS[] = "خطا در برقراری ارتباط با سرور";
inline constexpr char SE[] = "تاریخ دستگاهت با \n تاریخ سرور یکی نیست";
inline constexpr char ResetVaShorooeMojadadBazi[] = "ریست و شروع مجدد بازی";
inline constexpr char HamePishraftPakMishavad[] =
    "همه پول، طلا و پیشرفتت برای همیشه پاک می‌شود و بازی بسته می‌شود؛ دفعه بعد از اول شروع می‌کنی.";

// The game-play shell.
inline constexpr char Bipool[] = "بی‌پول";
inline constexpr char PeyghamiVojoodNadarad[] = "پیغامی وجود ندارد";
inline constexpr char KarteMeliShomaAmadehShodehAst[] = "کارت ملی‌ات آماده شد";
inline constexpr char ShenasnamehShomaAmadehShodehAst[] = "شناسنامه‌ات آماده شد";
inline constexpr char PassportShomaAmadehShodehAst[] = "پاسپورتت آماده شد";
inline constexpr char MahaleSokoonateJadidAmadehShodehAst[] = "محل سکونت جدید آماده شده است";
inline constexpr char HesabebankiShomaAmadehShodehAst[] = "حساب بانکی‌ات آماده شد";
inline constexpr char DoreTahsilieShomaBePayanResidehAst[] = "دوره‌ات تمام شد";
inline constexpr char EmployeeIncomeIsReadyFormat[] = "درآمد شغل {0} آماده است";
inline constexpr char EmployeeIsReadyFormat[] = "شغل {0} آماده است";
inline constexpr char BusinessIsReadyFormat[] = "بیزینس {0} آماده است";
inline constexpr char EmployeeIsAddedInIncomeList[] = "{0} به درآمدها اضافه شد.";
inline constexpr char MamooriatXAnjamShod[] = "مأموریت {0} انجام شد";
inline constexpr char ShoghleBadiVojoodNadarad[] = "شغل بعدی وجود ندارد";
inline constexpr char AnvaeDaraiee[] = "انواع دارایی";
inline constexpr char AnvaeMelk[] = "انواع ملک";
inline constexpr char BarayeInShoghlHesabdarEstekhdamKonid[] = "برای این شغل حسابدار استخدام کن";
inline constexpr char InAmaliatRaHaminAlanTamamKonid[] = "این عملیات را همین الان تمام کن";
inline constexpr char Rooydad[] = "رویداد";

// Screens, dialogs and mini-games.
inline constexpr char Shenasnameh[] = "شناسنامه";
inline constexpr char Kartemelli[] = "کارت ملی";
inline constexpr char VaredNashodeh[] = "وارد نشده";
inline constexpr char EzafeShodaneYekAmaliateJadid[] = "اضافه شدن یک عملیات جدید";
inline constexpr char EzafeShodaneYekDaramadJadid[] = "اضافه شدن یک درآمد جدید";
inline constexpr char MadrakiLazemNadarad[] = "مدرکی لازم ندارد";
inline constexpr char AmadehShoroo[] = "آماده شروع";
inline constexpr char EmployeeOperationInProgress[] = "عملیات {0} در حال انجام است.";
inline constexpr char DarkhasteKarteMelliDarhaleAnjamAst[] = "درخواست کارت ملی در حال انجام است";
inline constexpr char DarkhasteShenasnamehDarhaleAnjamAst[] = "درخواست شناسنامه در حال انجام است";
inline constexpr char DarkhastePassportDarhaleAnjamAst[] = "درخواست پاسپورت در حال انجام است";
inline constexpr char TalashDobareh[] = "تلاش دوباره";
inline constexpr char AnvaeMahaleSokoonat[] = "انواع محل سکونت";
inline constexpr char AnvaeBank[] = "انواع بانک";
inline constexpr char MojoodiKafiNist[] = "موجودی کافی نیست";
inline constexpr char ZarfiatePooleNaghdKafiNist[] = "ظرفیت پول نقد کافی نیست";
inline constexpr char Pooch[] = "پوچ";
inline constexpr char AdadTala[] = " {0} عدد طلا";
inline constexpr char Tanzimat[] = "تنظیمات";
inline constexpr char Sazandegan[] = "سازندگان";
inline constexpr char Businessha[] = "بیزینس‌ها";
inline constexpr char Dobareh[] = "دوباره";
inline constexpr char DaryafteJaiezeh[] = "دریافت جایزه";
inline constexpr char ShanseEmrooz[] = "شانس امروز";
inline constexpr char BazyabiAccount[] = "بازیابی اکانت";
inline constexpr char ParvazBeInKeshvarRaAzadKonid[] = "پرواز به این کشور را آزاد کن";
inline constexpr char Madarek[] = "مدارک";
inline constexpr char Mashin[] = "ماشین";
inline constexpr char InEmtehanRaPasKonid[] = "این امتحان را پاس کن";
inline constexpr char Tahsilat[] = "تحصیلات";
inline constexpr char Emtehan[] = "امتحان";
inline constexpr char Sanieh[] = "ثانیه";
inline constexpr char KharideOragheBahadar[] = "خرید اوراق بهادار";
inline constexpr char Hemayat[] = "حمایت";
inline constexpr char DarHaleEntekhabeBazi[] = "در حال انتخاب بازی...";
inline constexpr char Amadeiee[] = "آماده‌ای؟؟؟";
inline constexpr char PardakhteMablaghVaShorooeBazi[] =
    "مبلغ را می‌پردازی و بازی شروع می‌شود.";
inline constexpr char MargYaZendegi[] = "مرگ یا زندگی...";
inline constexpr char TabrikMigamZamaneAmaliatetNesfShow[] =
    "تبریک می‌گم زمان عملیاتت نصف شد";
inline constexpr char EntekhabNashodeh[] = "انتخاب نشده";
inline constexpr char BaziEntekhabShod[] = "بازی انتخاب شد";
inline constexpr char ShomaBarandehShodid[] = "بردی";
inline constexpr char ShomaBazandehShodid[] = "باختی";

// The currency word of the event that the player is in.
inline std::string EventCurrencyName = Toman;

// The invitation that a player shares with friends.
std::string ShareOnTelegramText();

}  // namespace Korvel::Resources::FarsiText
