#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

// Prepared statements kept by key (their SQL text as it was asked for), so
// that a statement run once per row is prepared once; the key is looked up
// as it comes, never copied or rebuilt. When full, the oldest entry goes; a
// caller that still runs it keeps it alive through its shared pointer.
template <class Statement>
class StatementCache {
public:
    explicit StatementCache(std::size_t capacity = 128) : capacity_(capacity) {}

    // The cached statement of that key, reset and unbound, or a new one from
    // `prepare` (which returns a std::unique_ptr<Statement>).
    template <class Prepare>
    std::shared_ptr<Statement> Get(std::string_view key, const Prepare& prepare) {
        if (auto found = statements_.find(key); found != statements_.end()) {
            found->second->Reset();
            return found->second;
        }
        std::shared_ptr<Statement> statement = prepare();
        if (statements_.size() >= capacity_) {
            statements_.erase(order_.front());
            order_.pop_front();
        }
        statements_.emplace(key, statement);
        order_.emplace_back(key);
        return statement;
    }

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>()(key); }
    };

    std::size_t capacity_;
    std::unordered_map<std::string, std::shared_ptr<Statement>, KeyHash, std::equal_to<>> statements_;
    std::deque<std::string> order_;
};
