-- The world of one event: its catalogue, which the game only reads, and the state of its player.
-- Amounts are in thousands of the event's currency. Flags are 0 or 1. Times are in the stored form of
-- Platform::DateTime.

-- Names

CREATE TABLE City (Id INTEGER PRIMARY KEY, Name TEXT);
CREATE TABLE CitySide (Id INTEGER PRIMARY KEY, Name TEXT);
CREATE TABLE BrandType (Id INTEGER PRIMARY KEY, Name TEXT);
CREATE TABLE BankType (Id INTEGER PRIMARY KEY, Name TEXT);
CREATE TABLE BankAccountType (Id INTEGER PRIMARY KEY, Name TEXT);
CREATE TABLE BusinessType (Id INTEGER PRIMARY KEY, Name TEXT);
CREATE TABLE BusinessCategory (Id INTEGER PRIMARY KEY, Name TEXT);
CREATE TABLE EmployeeLocation (Id INTEGER PRIMARY KEY, Name TEXT);
CREATE TABLE EmployeeCategory (Id INTEGER PRIMARY KEY, Name TEXT);
CREATE TABLE EmployeeType (Id INTEGER PRIMARY KEY, Name TEXT);
CREATE TABLE EducationField (Id INTEGER PRIMARY KEY, Name TEXT);
CREATE TABLE EducationInstitution (Id INTEGER PRIMARY KEY, Name TEXT);
CREATE TABLE EducationLevelCategory (Id INTEGER PRIMARY KEY, Name TEXT);
CREATE TABLE EducationLevelType (Id INTEGER PRIMARY KEY, Name TEXT);
CREATE TABLE EducationQuestionCategory (Id INTEGER PRIMARY KEY, Name TEXT);
CREATE TABLE EducationQuestionLevel (Id INTEGER PRIMARY KEY, Name TEXT);
CREATE TABLE CharityName (Id INTEGER PRIMARY KEY, Name TEXT);
CREATE TABLE CharityType (Id INTEGER PRIMARY KEY, Name TEXT);
CREATE TABLE PlayerPersonalItemType (Id INTEGER PRIMARY KEY, Name TEXT);
CREATE TABLE EstateType (Id INTEGER PRIMARY KEY, Name TEXT, IsResidential INTEGER);

-- Catalogue. Periods follow from prices: only a charity's OperationPeriod (in game months) is played as stored.

CREATE TABLE BasicInformation (
    Id INTEGER PRIMARY KEY,
    TypeId INTEGER,
    Text TEXT,
    Value INTEGER
);

CREATE TABLE EducationLevel (
    Id INTEGER PRIMARY KEY,
    EducationLevelCategoryId INTEGER REFERENCES EducationLevelCategory,
    EducationLevelTypeId INTEGER REFERENCES EducationLevelType
);

CREATE TABLE Education (
    Id INTEGER PRIMARY KEY,
    Level INTEGER,
    EducationLevelId INTEGER REFERENCES EducationLevel,
    EducationFieldId INTEGER REFERENCES EducationField,
    EducationInstitutionId INTEGER REFERENCES EducationInstitution,
    CityId INTEGER REFERENCES City,
    OperationPeriod INTEGER,
    HasQuestion INTEGER,
    EducationQuestionCategoryId INTEGER REFERENCES EducationQuestionCategory,
    EducationQuestionLevelId INTEGER REFERENCES EducationQuestionLevel,
    QuestionCount INTEGER,
    CurrectAnswerCountToPass INTEGER,
    Name TEXT,
    Price INTEGER
);

CREATE TABLE EducationQuizQuestion (
    Id INTEGER PRIMARY KEY,
    Title TEXT,
    EducationQuestionCategoryId INTEGER REFERENCES EducationQuestionCategory,
    EducationQuestionLevelId INTEGER REFERENCES EducationQuestionLevel
);

CREATE TABLE EducationQuizQuestionAnswer (
    Id INTEGER PRIMARY KEY,
    EducationQuizQuestionId INTEGER REFERENCES EducationQuizQuestion,
    IsTrue INTEGER,
    Title TEXT
);

CREATE TABLE Employee (
    Id INTEGER PRIMARY KEY,
    Name TEXT,
    Level INTEGER,
    RawIncome INTEGER,
    IncomePeriod INTEGER,
    MinIncomePeriod INTEGER,
    Price INTEGER,
    CityId INTEGER REFERENCES City,
    EmployeeLocationId INTEGER REFERENCES EmployeeLocation,
    EmployeeCategoryId INTEGER REFERENCES EmployeeCategory,
    EmployeeTypeId INTEGER REFERENCES EmployeeType
);

CREATE TABLE Business (
    Id INTEGER PRIMARY KEY,
    Name TEXT,
    Level INTEGER,
    CityId INTEGER REFERENCES City,
    RawIncome INTEGER,
    IncomePeriod INTEGER,
    MinIncomePeriod INTEGER,
    Price INTEGER,
    CitySideId INTEGER REFERENCES CitySide,
    MinEstateArea INTEGER,
    BusinessTypeId INTEGER REFERENCES BusinessType,
    BusinessCategoryId INTEGER REFERENCES BusinessCategory,
    EstateTypeId INTEGER REFERENCES EstateType
);

CREATE TABLE EmployeeEducation (
    EmployeeId INTEGER REFERENCES Employee,
    EducationId INTEGER REFERENCES Education
);

CREATE TABLE BusinessEducation (
    BusinessId INTEGER REFERENCES Business,
    EducationId INTEGER REFERENCES Education
);

CREATE TABLE Estate (
    Id INTEGER PRIMARY KEY,
    Level INTEGER,
    OperationPeriod INTEGER,
    Price INTEGER,
    EstateTypeId INTEGER REFERENCES EstateType,
    CityId INTEGER REFERENCES City,
    CitySideId INTEGER REFERENCES CitySide,
    Area INTEGER,
    KorvelSafeCapacity INTEGER,
    Name TEXT,
    Description TEXT
);

CREATE TABLE Car (
    Id INTEGER PRIMARY KEY,
    Level INTEGER,
    OperationPeriod INTEGER,
    Price INTEGER,
    BrandTypeId INTEGER REFERENCES BrandType,
    Name TEXT
);

CREATE TABLE Motorcycle (
    Id INTEGER PRIMARY KEY,
    Level INTEGER,
    OperationPeriod INTEGER,
    Price INTEGER,
    BrandTypeId INTEGER REFERENCES BrandType,
    Name TEXT
);

CREATE TABLE PlayerPersonalItem (
    Id INTEGER PRIMARY KEY,
    Level INTEGER,
    OperationPeriod INTEGER,
    Price INTEGER,
    PlayerPersonalItemTypeId INTEGER REFERENCES PlayerPersonalItemType,
    BrandTypeId INTEGER REFERENCES BrandType,
    Title TEXT
);

CREATE TABLE BankAccount (
    Id INTEGER PRIMARY KEY,
    BankTypeId INTEGER REFERENCES BankType,
    BankAccountTypeId INTEGER REFERENCES BankAccountType,
    KorvelSafeCapacity INTEGER,
    Price INTEGER,
    Level INTEGER
);

CREATE TABLE Charity (
    Id INTEGER PRIMARY KEY,
    CharityNameId INTEGER REFERENCES CharityName,
    CharityTypeId INTEGER REFERENCES CharityType,
    GoodGradeCount INTEGER,
    PaperKorvelCount INTEGER,
    OperationPeriod INTEGER,
    Website TEXT,
    Description TEXT
);

-- Which of the game's packaged pictures a row of another table shows. A world may do without this table.
CREATE TABLE Picture (
    TableName TEXT,
    Id INTEGER,
    Name TEXT
);

-- The player's state. Every TEXT column from here on is enciphered with the key of its table.

CREATE TABLE Player (
    Id INTEGER PRIMARY KEY,
    Cash TEXT,
    Level TEXT,
    PaperKorvelCount TEXT,
    GoodGradeCount TEXT,
    LevelProgressValue TEXT,
    GoldCount TEXT,
    ResidenceEstateId TEXT,
    TakeResidenceEstateId TEXT,
    IsTakeResidenceEstate INTEGER,
    TakeResidenceEstateRequestTime INTEGER,
    TakeResidenceEstateMiniGamePlayLastTime INTEGER,
    TakeResidenceEstateMiniGamePlayCount INTEGER,
    TakeResidenceEstateOperationFactor TEXT,
    BankAccountId TEXT,
    TakeBankAccountId TEXT,
    IsTakeBankAccount INTEGER,
    TakeBankAccountRequestTime INTEGER,
    BankAccountMiniGamePlayLastTime INTEGER,
    BankAccountMiniGamePlayCount INTEGER,
    BankAccountOperationFactor TEXT
);

CREATE TABLE PlayerEducation (
    EducationId INTEGER,
    TakeRequestTime INTEGER,
    IsTake TEXT,
    MiniGamePlayLastTime INTEGER,
    MiniGamePlayCount INTEGER,
    OperationFactor TEXT
);

CREATE TABLE PlayerEmployee (
    EmployeeId INTEGER,
    IsTake TEXT,
    TakeRequestTime INTEGER,
    IsAutoCalculateIncome TEXT,
    LastCalculateIncomeTime INTEGER,
    Experience TEXT,
    MiniGamePlayLastTime INTEGER,
    MiniGamePlayCount INTEGER,
    OperationFactor TEXT
);

CREATE TABLE PlayerBusiness (
    BusinessId INTEGER,
    IsTake TEXT,
    TakeRequestTime INTEGER,
    IsAutoCalculateIncome TEXT,
    LastCalculateIncomeTime INTEGER,
    Experience TEXT,
    MiniGamePlayLastTime INTEGER,
    MiniGamePlayCount INTEGER,
    OperationFactor TEXT
);

CREATE TABLE PlayerAsset (
    AssetId INTEGER,
    Type INTEGER,
    IsTake TEXT,
    TakeRequestTime INTEGER,
    MiniGamePlayLastTime INTEGER,
    MiniGamePlayCount INTEGER,
    OperationFactor TEXT
);
