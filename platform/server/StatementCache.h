#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/server/EngineStatement.h"

// Prepared statements kept by key (their SQL text), so that a statement run
// once per row is prepared once. When full, the oldest entry goes; a caller
// that still runs it keeps it alive through its shared pointer.
class StatementCache {
public:
    using Preparer = std::function<std::unique_ptr<EngineStatement>()>;

    explicit StatementCache(std::size_t capacity = 128) : capacity_(capacity) {}

    // The cached statement of that key, reset and unbound, or a new one from `prepare`.
    std::shared_ptr<EngineStatement> Get(const std::string& key, const Preparer& prepare);

private:
    std::size_t capacity_;
    std::unordered_map<std::string, std::shared_ptr<EngineStatement>> statements_;
    std::deque<std::string> order_;
};
