#pragma once

// What a tournament holds, as plain data. Who takes part and who wins follows from the seed.

#include <QString>

#include <vector>

namespace office {

enum class Sex { Male, Female };

/// When an event is played, in per cent of the day. Its results are spread evenly over that time.
struct Schedule {
    int start = 0;
    int end = 100;
};

struct GroupPlan {
    QString name;    ///< at most four characters
    int players = 4; ///< 2 to 16
    QString ageGroup = "Herren";
    Sex sex = Sex::Male;
    Schedule schedule;
    int withdrawn = 0; ///< start number of a player whose matches are locked; 0 for none
};

struct DisciplinePlan {
    QString code; ///< three characters
    QString title;
    int entrants = 16; ///< players or pairs, up to 64; up to 8 make a field of 8; 0 is not yet drawn
    Sex sex = Sex::Male;
    Schedule schedule;
    bool doubles = false;
    bool thirdPlaceMatch = false;
    bool active = true;
};

struct SwissPlan {
    QString ageClass; ///< at most nine characters
    int players = 16;
    int rounds = 5; ///< up to 12
    Sex sex = Sex::Male;
    Schedule schedule;
};

/// The final rounds that are played by men and by women.
enum class FinalRound { Top16, Top24A, Top24B, Top48 };

struct FinalRoundPlan {
    FinalRound round = FinalRound::Top16;
    Schedule men;
    Schedule women;
};

/// A main round and a consolation round of one age class.
struct ConsolationPlan {
    QString ageClass;
    QString title;
    Sex sex = Sex::Male;
    Schedule schedule;
};

/// An office program that has nothing to play writes no tables.
struct Plan {
    std::vector<GroupPlan> groups;
    std::vector<FinalRoundPlan> finalRounds;
    std::vector<ConsolationPlan> roundsOf16;
    std::vector<ConsolationPlan> roundsOf8;

    std::vector<DisciplinePlan> disciplines;
    int tables = 16; ///< those of the knockout tournament
    bool umpires = true;

    std::vector<SwissPlan> swissClasses;
};

/// A tournament with something of everything.
Plan samplePlan();

/// A hall at its fullest, for measuring: 48 groups of 8, 8 disciplines of 64 and four final rounds
/// (Top 48, Top 24 A, Top 24 B and a round of 16), every event played over the whole day.
Plan fullHallPlan();

/// The stage at which samplePlan() has events that are over, under way and not yet begun.
inline constexpr double sampleStage = 0.6;

} // namespace office
