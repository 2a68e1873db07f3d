-- The events that the server has announced, and what this device holds of each.
-- Flags are 0 or 1. Times are in the stored form of Platform::DateTime.

CREATE TABLE Event (
    EventID TEXT,
    PlayerID TEXT,
    Name TEXT,
    Description TEXT,
    HelpText TEXT,
    StartDate INTEGER,
    EndDate INTEGER,
    IsEnable INTEGER,
    IsRead INTEGER,
    IsThumbnailImageDownloaded INTEGER,
    IsBackgroundMusicDownloaded INTEGER,
    IsDataDownloaded INTEGER,
    IsFlagDownloaded INTEGER,
    ServerDiffHour INTEGER,
    IsDisable INTEGER
);

CREATE TABLE EventPlayerWinner (
    Id INTEGER PRIMARY KEY,
    EventID TEXT,
    PlayerID TEXT,
    PlayerName TEXT,
    Korvel INTEGER
);
