/*
 * Counts the live handles for each address under one mutex; an address is given for as long as its
 * entry exists.
 */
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

// The address as libVLC hands it to an access module: without its fragment,
// which libVLC keeps apart.
QByteArray key(const QByteArray &address)
{
    const qsizetype fragment = address.indexOf('#');
    return fragment < 0 ? address : address.left(fragment);
}

} // namespace

std::shared_ptr<void> giveToEngine(const QByteArray &address)
{
    Given &all = given();
    {
        std::lock_guard lock(all.mutex);
        ++all.counts[key(address)];
    }
    // The handle holds a null pointer, so it tests false even while it counts; the deleter still
    // runs once, when its last copy goes.
    return std::shared_ptr<void>(nullptr, [address = key(address)](void *) {
        Given &all = given();
        std::lock_guard lock(all.mutex);
        const auto it = all.counts.find(address);
        // Given twice, an address counts 2, then 1, and is erased at 0: the lookup asks only
        // whether the key exists.
        if (it != all.counts.end() && --it.value() <= 0)
            all.counts.erase(it);
    });
}

bool isGivenToEngine(const QByteArray &address)
{
    Given &all = given();
    std::lock_guard lock(all.mutex);
    return all.counts.contains(key(address));
}

} // namespace net::relay
