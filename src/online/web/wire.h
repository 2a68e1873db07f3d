// How records travel between the game and its server. Both ends use this file, so they cannot drift apart.
#pragma once

#include <string>
#include <string_view>

namespace Korvel::Server {

// These serve the requests and the replies that are listed at the end of wire.cpp.
template <class Record>
std::string ToJson(const Record& record);

// Unknown keys are ignored, and a missing or null one keeps its default. Throws when the text is not a JSON object
// or a value does not fit its field.
template <class Record>
Record FromJson(std::string_view text);

// The body of a leaderboard request: {"data": the request's JSON in Base64, with one character slipped in}.
std::string GetServerPayloadDataBase64(std::string_view json);

// The JSON inside such a body. Throws when the body is not one.
std::string OpenServerPayload(std::string_view body);

}  // namespace Korvel::Server
