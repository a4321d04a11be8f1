/*
 * Returns a kept statement after resetting it, or prepares and stores a new one; a hit does not
 * renew an entry's place in the eviction order.
 */
#include "platform/server/StatementCache.h"

std::shared_ptr<EngineStatement> StatementCache::Get(const std::string& key, const Preparer& prepare) {
    if (auto found = statements_.find(key); found != statements_.end()) {
        found->second->Reset();
        return found->second;
    }
    // Prepared before evicting, so a failure here costs no entry.
    std::shared_ptr<EngineStatement> statement = prepare();
    if (statements_.size() >= capacity_) {
        statements_.erase(order_.front());
        order_.pop_front();
    }
    statements_.emplace(key, statement);
    order_.push_back(key);
    return statement;
}
