#include "engine/relay/GivenAddresses.h"

#include <QHash>

#include <mutex>

namespace net::relay {
namespace {

struct Given
{
    std::mutex mutex;
    QHash<QByteArray, int> counts; // mutex
};

Given &given()
{
    static Given instance;
    return instance;
}

} // namespace

std::shared_ptr<void> giveToEngine(const QByteArray &address)
{
    Given &all = given();
    {
        std::lock_guard lock(all.mutex);
        ++all.counts[address];
    }
    return std::shared_ptr<void>(nullptr, [address](void *) {
        Given &all = given();
        std::lock_guard lock(all.mutex);
        const auto it = all.counts.find(address);
        if (it != all.counts.end() && --it.value() <= 0)
            all.counts.erase(it);
    });
}

bool isGivenToEngine(const QByteArray &address)
{
    Given &all = given();
    std::lock_guard lock(all.mutex);
    return all.counts.contains(address);
}

} // namespace net::relay
