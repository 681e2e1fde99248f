/*
 * Stands in for the real chrome in player tests by turning what the player tells it into plain
 * public fields. The player calls the overrides, and a test then reads the fields or sets some of
 * them beforehand to shape the answers. Card visibility lives in one set that several overrides
 * change, but the change log is written in setCardVisible() alone. Nothing here draws, emits or
 * calls back into the player.
 */
#pragma once

#include "player/ui/PlayerChrome.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>

namespace playertest {

// Chrome with every card present, which remembers what the player told it:
// the cards that show and the last value of each control-bar call.
class RecordingChrome : public player::PlayerChrome
{
public:
    using Card = player::PlayerChrome::Card;

    // Filled by a test to take cards away: hasCard() then answers false and setCardVisible()
    // refuses to show them.
    QSet<Card> absent;
    QSet<Card> visible;
    // Every time a card went from hidden to shown (true) or back (false), in order.
    QList<QPair<Card, bool>> visibilityChanges;
    bool controlBar = true;

    QString errorTitle, errorDetail;
    int errorShows = 0;
    int errorClears = 0;
    // -1 marks a value not yet told, so a real 0 can be told apart from no call.
    double resumePosition = -1, resumeDuration = -1;
    int resumeOffers = 0;
    double seekPosition = -1, seekDuration = -1;
    player::SeekMode seekMode = player::SeekMode::Finite;
    qint64 liveElapsed = -1;
    double dvrWindow = -1, dvrBehind = -1;
    int skipBack = 10, skipForward = 10;
    int shownVolume = -1;
    bool shownMuted = false;
    bool restartMode = false;
    int flashes = 0;
    QStringList eqPresets;
    QList<float> eqBands;
    // Starts at -99 rather than -1, so that a call passing -1 still leaves a trace.
    int eqPresetIndex = -99;
    bool eqEnabled = false;

    bool hasCard(Card c) const override { return !absent.contains(c); }
    bool isCardVisible(Card c) const override { return visible.contains(c); }
    void setCardVisible(Card c, bool v) override
    {
        const bool was = visible.contains(c);
        // A request to show an absent card takes the else branch and leaves it hidden.
        if (v && hasCard(c))
            visible.insert(c);
        else
            visible.remove(c);
        // Compares before and after, so showing a visible card again adds no entry.
        if (visible.contains(c) != was)
            visibilityChanges.append({c, !was});
    }
    // The changes of one card, in order.
    QList<bool> changesOf(Card c) const
    {
        QList<bool> out;
        for (const auto &[card, shown] : visibilityChanges) {
            if (card == c)
                out.append(shown);
        }
        return out;
    }
    void closeOtherCards(Card keep) override
    {
        const QSet<Card> cards = {Card::Tracks,        Card::StreamInfo,    Card::Cast,   Card::ActionMenu,
                                  Card::VideoSettings, Card::EpisodePicker, Card::Resume, Card::Ended};
        // Edits the set directly: cards closed here leave no entry in visibilityChanges. Error is
        // not in the list and stays up.
        for (Card c : cards)
            if (c != keep)
                visible.remove(c);
    }
    bool hasControlBar() const override { return controlBar; }
    void setVolume(int v) override { shownVolume = v; }
    void setMuted(bool m) override { shownMuted = m; }
    void setPlayPauseRestartMode(bool on) override { restartMode = on; }
    void resetSeek() override
    {
        // The seek mode and the DVR values survive a reset.
        seekPosition = seekDuration = -1;
        liveElapsed = -1;
    }
    void setSeekMode(player::SeekMode m) override { seekMode = m; }
    void setSeekDuration(double d) override { seekDuration = d; }
    void setSeekPosition(double p) override { seekPosition = p; }
    void setLiveElapsed(qint64 s) override { liveElapsed = s; }
    void setDvr(double window, double behind, qint64) override
    {
        dvrWindow = window;
        dvrBehind = behind;
    }
    void showError(const QString &title, const QString &detail) override
    {
        errorTitle = title;
        errorDetail = detail;
        ++errorShows;
        // Bypasses setCardVisible(), so the error shows even when listed in absent, and the change
        // is not logged.
        visible.insert(Card::Error);
    }
    void clearError() override
    {
        ++errorClears;
        visible.remove(Card::Error);
    }
    void showResumeOffer(double position, double duration) override
    {
        // Records the offer without making the Resume card visible.
        resumePosition = position;
        resumeDuration = duration;
        ++resumeOffers;
    }
    void setResumeDuration(double d) override { resumeDuration = d; }
    void setSkipSeconds(int direction, int seconds) override
    {
        (direction < 0 ? skipBack : skipForward) = seconds;
    }
    void setEqualizerPresets(const QStringList &p) override { eqPresets = p; }
    void syncEqualizerState(bool enabled, float, const QList<float> &bands) override
    {
        // The preamp gain is dropped, so tests cannot read it here.
        eqEnabled = enabled;
        eqBands = bands;
    }
    void setEqualizerPresetIndex(int i) override { eqPresetIndex = i; }
    void reflectEqualizerEnabled(bool on) override { eqEnabled = on; }
    void flashSaved() override { ++flashes; }
};

} // namespace playertest
