/*
 * Composes two music loops from note tables and cached instrument renders. Each function works out
 * its times from the tempo, places backing and drums bar by bar, then walks a melody in eighths.
 * The part that needs an echo goes to a second mix of the same length, which is echoed and then
 * added to the main one, so drums and bass stay dry. Finish comes last and sets the peak.
 */
#include "sound/MusicLoops.h"

#include <array>
#include <map>
#include <utility>
#include <vector>

#include "platform/audio/LoopMix.h"
#include "sound/MusicInstruments.h"

namespace music {
namespace {

using platform::synth::LoopMix;
using platform::synth::Signal;

// Both markers are negative, so the single test note < 0 tells them from pitches.
constexpr int R = -1;  // a rest
constexpr int H = -2;  // the note before goes on

// Renders each distinct key once: a loop repeats a few pitches many times.
template <class Key>
class Cache {
public:
    // Calls make only for a key not seen before, so the key must cover everything that changes the
    // sound. The returned reference stays valid as notes are added, because a std::map does not
    // move its elements.
    template <class Make>
    const Signal& Get(const Key& key, Make make) {
        auto it = _notes.find(key);
        if (it == _notes.end()) it = _notes.emplace(key, make()).first;
        return it->second;
    }

private:
    std::map<Key, Signal> _notes;
};

// How many steps a note at `i` lasts: itself and the holds after it.
int Length(const std::vector<int>& line, std::size_t i) {
    // For 76, H, H, 81 the first note gives 3. Counting stops at the end of the line and does not
    // wrap to its start.
    int n = 1;
    while (i + std::size_t(n) < line.size() && line[i + std::size_t(n)] == H) ++n;
    return n;
}

}  // namespace

// At 92 beats a minute a beat lasts about 0.652 s and a bar 2.609 s, so the eight bars run for
// about 20.9 s. The 64 melody entries, eight to a bar, must match that length.
platform::SoundBuffer MenuLoop() {
    constexpr double beat = 60.0 / 92.0;
    constexpr double bar = 4 * beat;
    constexpr int bars = 8;
    LoopMix mix(bars * bar);
    LoopMix lead(bars * bar);

    // F  Dm  Bb  C, twice.
    const std::array<std::vector<int>, 4> chords = {{{53, 57, 60, 65}, {50, 53, 57, 62}, {50, 53, 58, 62}, {52, 55, 60, 64}}};
    const std::array<int, 4> roots = {41, 38, 34, 36};
    const std::array<int, 4> fifths = {48, 45, 41, 43};
    const std::vector<int> melody = {
        72, R, 69, 72, 77, R, 76, R,  // F
        74, R, 69, R,  65, 69, 74, R,  // Dm
        70, R, 74, 77, 79, R, 77, 74,  // Bb
        76, R, 72, R,  67, R, R,  R,   // C
        72, R, 69, 72, 77, R, 79, R,   // F
        81, R, 77, R,  74, 77, 81, R,  // Dm
        79, R, 77, 74, 70, 74, 77, R,  // Bb
        76, R, 79, R,  72, R, R,  R,   // C
    };

    Cache<int> plucks, bells, bass, pads;
    const Signal kick = Kick(true), rim = Snare(true), shaker = Shaker();
    for (int b = 0; b < bars; ++b) {
        const int c = b % 4;
        const double at = b * bar;
        // Each pad lasts 0.7 s longer than its bar, so chords overlap at the change; bars
        // alternate between the two sides.
        for (int note : chords[std::size_t(c)])
            mix.Place(pads.Get(note, [&] { return PadNote(note, float(bar + 0.7)); }), at, 0.55f, b % 2 ? 0.2f : -0.2f);
        // Two beats less 5 percent, about 1.24 s, which leaves a breath before the next bass note.
        const float half = float(2 * beat * 0.95);
        mix.Place(bass.Get(roots[std::size_t(c)], [&] { return SoftBass(roots[std::size_t(c)], half); }), at, 0.45f);
        // Roots and fifths share one cache because they have the same length: note 41 is the root
        // under F and the fifth under Bb, and is rendered once.
        mix.Place(bass.Get(fifths[std::size_t(c)], [&] { return SoftBass(fifths[std::size_t(c)], half); }), at + 2 * beat, 0.38f);
        for (int k = 0; k < 4; ++k) {
            const double t = at + k * beat;
            if (k % 2 == 0) mix.Place(kick, t, 0.42f);
            else mix.Place(rim, t, 0.3f, 0.1f);
        }
        // A pick-up kick leads each half of the loop round.
        if (c == 3) mix.Place(kick, at + 3.5 * beat, 0.28f);
        // Off-beat eighths are twice as loud as those on the beat, which gives the sway.
        for (int e = 0; e < 8; ++e) mix.Place(shaker, at + e * beat / 2, e % 2 ? 0.4f : 0.2f, 0.35f);
    }
    for (std::size_t i = 0; i < melody.size(); ++i) {
        const int note = melody[i];
        if (note < 0) continue;
        const double at = double(i) * beat / 2;
        // A little accent on the beat, a little less off it: played, not typed.
        const float velocity = i % 2 ? 0.78f : 0.95f;
        // The string always rings for 1.6 s, so a rest in the table means no new note, not
        // silence.
        lead.Place(plucks.Get(note, [&] { return PluckNote(note, 1.6f); }), at, velocity, 0.15f);
        // The first note of each bar is doubled by a bell an octave up. The cache key is the
        // melody note, not the sounding pitch.
        if (i % 8 == 0) lead.Place(bells.Get(note, [&] { return Bell(note + 12, 1.2f); }), at, 0.22f, -0.35f);
    }
    // Three quarters of a beat, about 0.49 s, puts the repeats between the melody's eighths. It
    // has to come before the lead is added to the mix.
    lead.Echo(0.75 * beat, 0.35f, 0.32f);
    mix.Add(lead, 1.5f);
    return mix.Finish(MUSIC_PEAK);
}

// At 128 beats a minute a beat lasts 0.469 s and a bar 1.875 s, so twelve bars make 22.5 s.
platform::SoundBuffer MatchLoop() {
    constexpr double beat = 60.0 / 128.0;
    constexpr double bar = 4 * beat;
    constexpr int bars = 12;
    constexpr double sixteenth = beat / 4;
    LoopMix mix(bars * bar);
    LoopMix arpBus(bars * bar);

    // Am F C G, Am F C G, F G Am E.
    const std::array<int, bars> roots = {33, 29, 36, 31, 33, 29, 36, 31, 29, 31, 33, 28};
    // Looked up by bass root with at(), which throws for a missing key: a new root in the table
    // above needs a chord here.
    const std::map<int, std::vector<int>> arpChords = {{33, {69, 72, 76, 81}}, {29, {65, 69, 72, 77}},
                                                       {36, {64, 67, 72, 76}}, {31, {62, 67, 71, 74}},
                                                       {28, {64, 68, 71, 76}}};
    // Indices into a chord's four notes, climbing and then falling back; the pattern runs twice in
    // a bar.
    const std::array<int, 8> arpOrder = {0, 1, 2, 3, 2, 1, 2, 1};
    // From bar 5, in eighths.
    const std::vector<int> melody = {
        76, H, H, 81, 79, 76, H, 74,  // Am
        72, H, H, H,  69, 72, 74, H,  // F
        76, H, 79, H, 76, 74, 72, H,  // C
        74, H, H, H,  71, H,  R,  R,  // G
        81, H, H, 79, 77, H,  76, H,  // F
        74, H, 79, H, 83, H,  81, 79, // G
        81, H, H, H,  76, H,  72, H,  // Am
        71, H, H, H,  68, H,  H,  R,  // E
    };

    Cache<int> bass, arp;
    // Keyed by pitch and length, since the same lead note occurs with different durations.
    Cache<std::pair<int, int>> leads;
    const Signal kick = Kick(false), clap = Snare(false), hat = Hat(false), openHat = Hat(true);
    for (int b = 0; b < bars; ++b) {
        const double at = b * bar;
        const int root = roots[std::size_t(b)];
        const bool fill = b == bars - 1;
        for (int k = 0; k < 4; ++k) {
            // The last bar drops its fourth kick to make room for the snare roll.
            if (!(fill && k == 3)) mix.Place(kick, at + k * beat, 0.75f);
            if (k % 2 == 1) mix.Place(clap, at + k * beat, 0.6f, -0.05f);
        }
        for (int s = 0; s < 16; ++s) {
            // True for sixteenths 2, 6, 10 and 14, halfway between the kicks, where the hat is
            // accented.
            const bool offbeat = s % 4 == 2;
            mix.Place(hat, at + s * sixteenth, offbeat ? 0.75f : 0.36f, 0.3f);
        }
        if (b % 2 == 1) mix.Place(openHat, at + 3.5 * beat, 0.32f, 0.3f);
        // The last bar's fourth beat rolls the snare back into the top of the loop.
        if (fill)
            for (int s = 0; s < 4; ++s) mix.Place(clap, at + 3 * beat + s * sixteenth, 0.2f + 0.08f * float(s));
        for (int e = 0; e < 8; ++e) {
            // The bass jumps between the root and its octave: 33, 45, 33, 45 in an A bar.
            const int note = e % 2 ? root + 12 : root;
            mix.Place(bass.Get(note, [&] { return DriveBass(note, float(beat / 2 * 0.9)); }), at + e * beat / 2,
                      e % 2 ? 0.42f : 0.52f);
        }
        const std::vector<int>& chord = arpChords.at(root);
        for (int s = 0; s < 16; ++s) {
            const int note = chord[std::size_t(arpOrder[std::size_t(s % 8)])];
            // Each note lasts 1.6 sixteenths and so runs into the next, while neighbours sit on
            // opposite sides.
            arpBus.Place(arp.Get(note, [&] { return ArpNote(note, float(sixteenth * 1.6)); }), at + s * sixteenth,
                         s % 4 == 0 ? 0.42f : 0.32f, s % 2 ? 0.35f : -0.35f);
        }
    }
    for (std::size_t i = 0; i < melody.size(); ++i) {
        const int note = melody[i];
        if (note < 0) continue;
        const int steps = Length(melody, i);
        // The melody waits four bars, 7.5 s, and its 64 eighths then fill the remaining eight
        // exactly.
        const double at = 4 * bar + double(i) * beat / 2;
        const auto key = std::make_pair(note, steps);
        // A note held for three eighths is rendered 0.67 s long, 5 percent short of its slot, so
        // that repeated notes stay apart.
        mix.Place(leads.Get(key, [&] { return Lead(note, float(steps * beat / 2 * 0.95)); }), at, 0.42f, -0.1f);
    }
    // Only the arpeggio is on this bus, so the echo fills the gaps without blurring drums, bass or
    // lead.
    arpBus.Echo(0.75 * beat, 0.3f, 0.35f);
    mix.Add(arpBus);
    return mix.Finish(MUSIC_PEAK);
}

}  // namespace music
