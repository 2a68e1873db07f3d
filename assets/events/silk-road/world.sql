-- The Silk Road festival: six levels, from running errands in Nishapur to a trading house in Samarkand.

INSERT INTO BasicInformation (TypeId, Text, Value) VALUES
    (10, '', 12000),  -- cash-safe capacity at the start, and the progress that level 1 asks for
    (20, '', 500),    -- cash at the start
    (30, 'دینار', 0);

INSERT INTO City VALUES (1, 'نیشابور'), (2, 'بخارا'), (3, 'سمرقند');
INSERT INTO CitySide VALUES (1, 'بازار'), (2, 'دروازه'), (3, 'باغ‌شهر');

-- Degrees. One without a quiz still names a question category and level.

INSERT INTO EducationLevelCategory VALUES (1, 'دوره‌های کوتاه'), (2, 'دوره‌های استادی');
INSERT INTO EducationLevelType VALUES (1, 'گواهی'), (2, 'استادی');
INSERT INTO EducationLevel VALUES (1, 1, 1), (2, 2, 2);
INSERT INTO EducationField VALUES (1, 'گردشگری'), (2, 'عطاری'), (3, 'سفالگری'), (4, 'ستاره‌شناسی'), (5, 'بازرگانی');
INSERT INTO EducationInstitution VALUES (1, 'آموزشگاه خیام'), (2, 'مدرسه ابن‌سینا'), (3, 'مدرسه الغ‌بیگ');
INSERT INTO EducationQuestionCategory VALUES (1, 'جاده ابریشم'), (2, 'آسمان شب');
INSERT INTO EducationQuestionLevel VALUES (0, 'آسان');

INSERT INTO Education (Id, Level, Price, EducationLevelId, EducationFieldId, EducationInstitutionId, CityId,
                       HasQuestion, EducationQuestionCategoryId, EducationQuestionLevelId, QuestionCount,
                       CurrectAnswerCountToPass, Name) VALUES
    (1, 2,  3000, 1, 1, 1, 1, 1, 1, 0, 5, 3, 'گواهی راهنمای گردشگری'),
    (2, 3,  8000, 1, 2, 2, 2, 0, 1, 0, 0, 0, 'گواهی عطاری'),
    (3, 4, 15000, 2, 3, 1, 1, 0, 1, 0, 0, 0, 'استادی سفالگری'),
    (4, 4, 20000, 2, 4, 3, 3, 1, 2, 0, 5, 4, 'استادی ستاره‌شناسی'),
    (5, 5, 60000, 2, 5, 3, 3, 0, 1, 0, 0, 0, 'استادی بازرگانی');

-- Jobs and businesses. They share one range of ids.

INSERT INTO EmployeeLocation VALUES (1, 'بازار'), (2, 'کاروانسرا'), (3, 'کارگاه'), (4, 'رصدخانه');
INSERT INTO EmployeeCategory VALUES (1, 'خدمات'), (2, 'خوراک'), (3, 'صنایع دستی'), (4, 'گردشگری');
INSERT INTO EmployeeType VALUES (1, 'پادو'), (2, 'فروشنده'), (3, 'شاگرد'), (4, 'استادکار'), (5, 'راهنما');

INSERT INTO Employee (Id, Level, Price, RawIncome, CityId, EmployeeLocationId, EmployeeCategoryId, EmployeeTypeId,
                      Name) VALUES
    (1, 1,   500,    300, 1, 1, 1, 1, 'پادوی بازار'),
    (2, 1,  1000,    800, 1, 1, 2, 2, 'شربت‌فروش دوره‌گرد'),
    (3, 1,  2500,   2400, 1, 2, 2, 3, 'شاگرد نانوای کاروانسرا'),
    (4, 2,  3000,   6000, 1, 3, 3, 4, 'فیروزه‌تراش'),
    (5, 2,  5000,  11000, 1, 2, 4, 5, 'راهنمای کاروان'),
    (6, 3, 10000,  38000, 2, 2, 2, 4, 'سرآشپز کاروانسرا'),
    (7, 4, 30000, 180000, 3, 4, 4, 5, 'راهنمای رصدخانه');
INSERT INTO EmployeeEducation VALUES (5, 1), (7, 1), (7, 4);

INSERT INTO BusinessType VALUES (1, 'فروشگاه'), (2, 'کارگاه'), (3, 'شرکت');
INSERT INTO BusinessCategory VALUES (1, 'خوراک'), (2, 'صنایع دستی'), (3, 'بازرگانی');
INSERT INTO EstateType VALUES (1, 'حجره', 0), (2, 'کارگاه', 0), (3, 'سرا', 0), (4, 'کاروانسرا', 1), (5, 'خانه', 1);

INSERT INTO Business (Id, Level, Price, RawIncome, BusinessTypeId, BusinessCategoryId, EstateTypeId, CityId,
                      CitySideId, MinEstateArea, Name) VALUES
    (101, 2,  8000,  19000, 1, 1, 1, 1, 1,  20, 'چای‌خانه سنتی'),
    (102, 3, 16000,  64000, 1, 1, 1, 2, 1,  40, 'عطاری و زعفران‌فروشی'),
    (103, 4, 24000, 135000, 2, 2, 2, 1, 2, 120, 'کارگاه سفالگری'),
    (104, 5, 45000, 380000, 2, 2, 2, 2, 3, 300, 'کارگاه ابریشم‌بافی'),
    (105, 6, 75000, 900000, 3, 3, 3, 3, 1, 600, 'تجارت‌خانه ابریشم');
INSERT INTO BusinessEducation VALUES (102, 2), (103, 3), (105, 5);

-- Residences and accounts. The capacity of a level's first residence, or else of its first account, is also the
-- progress that the level asks for: 30000, 80000, 200000, 500000 and 1500000 for the levels 2 to 6.

INSERT INTO Estate (Id, Level, Price, KorvelSafeCapacity, EstateTypeId, CityId, CitySideId, Area, Name) VALUES
    (1, 2,  3000,  30000, 4, 1, 2,  12, 'اتاق کاروانسرای نیشابور'),
    (2, 3, 10000,  80000, 4, 2, 2,  35, 'شاه‌نشین کاروانسرای بخارا'),
    (3, 3, 16000, 110000, 5, 2, 1,  90, 'خانه کاه‌گلی بخارا'),
    (4, 4, 26000, 200000, 5, 3, 3, 240, 'خانه‌باغ سمرقند');

INSERT INTO BankType VALUES (1, 'صرافی ابریشم');
INSERT INTO BankAccountType VALUES (1, 'مسی'), (2, 'نقره‌ای'), (3, 'زرین');
INSERT INTO BankAccount (Id, Level, Price, KorvelSafeCapacity, BankTypeId, BankAccountTypeId) VALUES
    (1, 4,  50000,  260000, 1, 1),
    (2, 5, 110000,  500000, 1, 2),
    (3, 6, 240000, 1500000, 1, 3);

-- Assets. Those of each level below the last add up to more than the level asks for.

INSERT INTO Estate (Id, Level, Price, KorvelSafeCapacity, EstateTypeId, CityId, CitySideId, Area, Name) VALUES
    (11, 2,  10000, 0, 1, 1, 1,  24, 'حجره بازار نیشابور'),
    (12, 3,  26000, 0, 1, 2, 1,  45, 'حجره بازار بخارا'),
    (13, 4,  60000, 0, 2, 1, 2, 140, 'کارگاه دروازه نیشابور'),
    (14, 5, 150000, 0, 2, 2, 3, 320, 'کارگاه توتستان بخارا'),
    (15, 6, 320000, 0, 3, 3, 1, 700, 'سرای بزرگ سمرقند');

INSERT INTO BrandType VALUES
    (1, 'نیشابور'), (2, 'بخارا'), (3, 'سمرقند'), (4, 'بادپا'), (5, 'صحرانورد'), (6, 'کاروان');
INSERT INTO PlayerPersonalItemType VALUES (1, 'پوشاک'), (2, 'لوازم سفر'), (3, 'زیور'), (4, 'ساز'), (5, 'هنر');

INSERT INTO PlayerPersonalItem (Id, Level, Price, PlayerPersonalItemTypeId, BrandTypeId, Title) VALUES
    ( 1, 1,   1000, 1, 1, 'گیوه'),
    ( 2, 1,   1500, 2, 1, 'چراغ پیه‌سوز'),
    ( 3, 1,   2500, 2, 2, 'خورجین'),
    ( 4, 1,   3500, 1, 2, 'کلاه زردوزی'),
    ( 5, 1,   4500, 3, 1, 'انگشتر فیروزه'),
    ( 6, 2,   6000, 1, 3, 'شال ابریشم'),
    ( 7, 2,   7500, 4, 1, 'دوتار'),
    ( 8, 3,  15000, 2, 2, 'سماور برنجی'),
    ( 9, 3,  20000, 5, 3, 'سوزن‌دوزی'),
    (10, 4,  40000, 2, 3, 'اسطرلاب'),
    (11, 4,  48000, 5, 2, 'قالیچه'),
    (12, 5,  95000, 5, 1, 'رباعیات خطی'),
    (13, 6, 220000, 3, 3, 'گردنبند لعل');

INSERT INTO Motorcycle (Id, Level, Price, BrandTypeId, Name) VALUES
    (1, 2,   9000, 4, 'گازی'),
    (2, 3,  24000, 4, 'سه‌چرخ'),
    (3, 5, 115000, 5, 'کویری');

INSERT INTO Car (Id, Level, Price, BrandTypeId, Name) VALUES
    (1, 4,  64000, 6, 'وانت'),
    (2, 5, 170000, 5, 'شاسی‌بلند'),
    (3, 6, 400000, 6, 'اتوبوس سفری');

INSERT INTO CharityName VALUES (1, 'یاران قنات');
INSERT INTO CharityType VALUES (1, 'آبرسانی به روستاها');
INSERT INTO Charity (Id, CharityNameId, CharityTypeId, GoodGradeCount, PaperKorvelCount, OperationPeriod, Website,
                     Description) VALUES
    (1001, 1, 1, 1, 1, 90, '', 'با کمک تو قنات‌های قدیمی لایروبی می‌شوند
و آب به روستاهای کنار جاده برمی‌گردد.');

INSERT INTO Picture VALUES
    ('Education', 1, 'emoji/world-map'),
    ('Education', 2, 'emoji/herb'),
    ('Education', 3, 'emoji/amphora'),
    ('Education', 4, 'emoji/telescope'),
    ('Education', 5, 'emoji/scroll'),
    ('Employee', 1, 'emoji/package'),
    ('Employee', 2, 'emoji/tropical-drink'),
    ('Employee', 3, 'emoji/flatbread'),
    ('Employee', 4, 'emoji/gem-stone'),
    ('Employee', 5, 'emoji/two-hump-camel'),
    ('Employee', 6, 'emoji/pot-of-food'),
    ('Employee', 7, 'emoji/milky-way'),
    ('Business', 101, 'emoji/teacup-without-handle'),
    ('Business', 102, 'emoji/jar'),
    ('Business', 103, 'emoji/amphora'),
    ('Business', 104, 'emoji/thread'),
    ('Business', 105, 'emoji/balance-scale'),
    ('Estate', 1, 'emoji/door'),
    ('Estate', 2, 'emoji/castle'),
    ('Estate', 3, 'emoji/house'),
    ('Estate', 4, 'emoji/house-with-garden'),
    ('Estate', 11, 'emoji/convenience-store'),
    ('Estate', 12, 'emoji/department-store'),
    ('Estate', 13, 'emoji/brick'),
    ('Estate', 14, 'emoji/factory'),
    ('Estate', 15, 'emoji/classical-building'),
    ('BankAccount', 1, 'emoji/purse'),
    ('BankAccount', 2, 'emoji/coin'),
    ('BankAccount', 3, 'emoji/money-bag'),
    ('PlayerPersonalItem', 1, 'emoji/flat-shoe'),
    ('PlayerPersonalItem', 2, 'emoji/diya-lamp'),
    ('PlayerPersonalItem', 3, 'emoji/handbag'),
    ('PlayerPersonalItem', 4, 'emoji/womans-hat'),
    ('PlayerPersonalItem', 5, 'emoji/ring'),
    ('PlayerPersonalItem', 6, 'emoji/scarf'),
    ('PlayerPersonalItem', 7, 'emoji/banjo'),
    ('PlayerPersonalItem', 8, 'emoji/teapot'),
    ('PlayerPersonalItem', 9, 'emoji/sewing-needle'),
    ('PlayerPersonalItem', 10, 'emoji/compass'),
    ('PlayerPersonalItem', 11, 'emoji/yarn'),
    ('PlayerPersonalItem', 12, 'emoji/open-book'),
    ('PlayerPersonalItem', 13, 'emoji/prayer-beads'),
    ('Motorcycle', 1, 'emoji/motor-scooter'),
    ('Motorcycle', 2, 'emoji/auto-rickshaw'),
    ('Motorcycle', 3, 'emoji/motorcycle'),
    ('Car', 1, 'emoji/pickup-truck'),
    ('Car', 2, 'emoji/sport-utility-vehicle'),
    ('Car', 3, 'emoji/bus'),
    ('Charity', 1001, 'emoji/droplet');

-- Quiz questions, each with the number of its right answer.

CREATE TEMP TABLE Quiz (Category, Title, Answer1, Answer2, Answer3, Answer4, RightAnswer);
INSERT INTO Quiz VALUES
    (1, 'ابریشم نخستین بار در کدام کشور تولید شد؟', 'مصر', 'چین', 'یونان', 'روسیه', 2),
    (1, 'کرم ابریشم برگ کدام درخت را می‌خورد؟', 'چنار', 'گردو', 'توت', 'بید', 3),
    (1, 'سمرقند امروز در کدام کشور است؟', 'ازبکستان', 'ترکیه', 'پاکستان', 'عراق', 1),
    (1, 'نیشابور به کدام سنگ قیمتی مشهور است؟', 'الماس', 'زمرد', 'یاقوت', 'فیروزه', 4),
    (1, 'آرامگاه خیام در کدام شهر است؟', 'شیراز', 'نیشابور', 'همدان', 'تبریز', 2),
    (1, 'به کسی که شترهای کاروان را می‌راند چه می‌گویند؟', 'ساربان', 'میراب', 'دهقان', 'ناخدا', 1),
    (1, 'کاروان‌ها شب را کجا می‌گذراندند؟', 'آسیاب', 'یخچال', 'کاروانسرا', 'زورخانه', 3),
    (1, 'مارکو پولو اهل کدام شهر بود؟', 'پاریس', 'لندن', 'آتن', 'ونیز', 4),
    (1, 'شعر بوی جوی مولیان از کیست؟', 'رودکی', 'حافظ', 'سعدی', 'نظامی', 1),
    (1, 'کوهان شتر بیشتر از چیست؟', 'آب', 'استخوان', 'چربی', 'هوا', 3),
    (1, 'کدام ادویه به طلای سرخ معروف است؟', 'دارچین', 'زعفران', 'زردچوبه', 'هل', 2),
    (1, 'ابن‌سینا نزدیک کدام شهر به دنیا آمد؟', 'بغداد', 'اصفهان', 'کرمان', 'بخارا', 4),
    (2, 'ستاره قطبی کدام جهت را نشان می‌دهد؟', 'جنوب', 'شرق', 'شمال', 'غرب', 3),
    (2, 'نزدیک‌ترین ستاره به زمین کدام است؟', 'خورشید', 'سهیل', 'شباهنگ', 'ستاره قطبی', 1),
    (2, 'کدام سیاره به سیاره سرخ معروف است؟', 'زهره', 'مریخ', 'عطارد', 'نپتون', 2),
    (2, 'بزرگ‌ترین سیاره منظومه شمسی کدام است؟', 'زمین', 'زحل', 'اورانوس', 'مشتری', 4),
    (2, 'کهکشان ما چه نام دارد؟', 'آندرومدا', 'راه شیری', 'گرداب', 'مثلث', 2),
    (2, 'رصدخانه سمرقند را چه کسی ساخت؟', 'الغ‌بیگ', 'نادرشاه', 'شاه عباس', 'کریم‌خان', 1),
    (2, 'خواجه نصیر در کدام شهر رصدخانه ساخت؟', 'یزد', 'رشت', 'اهواز', 'مراغه', 4),
    (2, 'ناهید نام دیگر کدام سیاره است؟', 'مریخ', 'زحل', 'زهره', 'مشتری', 3),
    (2, 'به ماه کامل چه می‌گویند؟', 'هلال', 'بدر', 'محاق', 'تربیع', 2),
    (2, 'نزدیک‌ترین سیاره به خورشید کدام است؟', 'عطارد', 'زمین', 'مریخ', 'زهره', 1),
    (2, 'در ماه‌گرفتگی سایه چه چیزی روی ماه می‌افتد؟', 'خورشید', 'مریخ', 'زمین', 'ابرها', 3),
    (2, 'کدام ابزار ارتفاع ستاره‌ها را اندازه می‌گیرد؟', 'ترازو', 'شاقول', 'دماسنج', 'اسطرلاب', 4);

INSERT INTO EducationQuizQuestion SELECT rowid, Title, Category, 0 FROM Quiz;
INSERT INTO EducationQuizQuestionAnswer (EducationQuizQuestionId, IsTrue, Title)
    SELECT rowid, RightAnswer = 1, Answer1 FROM Quiz UNION ALL
    SELECT rowid, RightAnswer = 2, Answer2 FROM Quiz UNION ALL
    SELECT rowid, RightAnswer = 3, Answer3 FROM Quiz UNION ALL
    SELECT rowid, RightAnswer = 4, Answer4 FROM Quiz;
