#pragma once

// A share that is going away does not fail at once: the first touch of a vanished server waits many
// seconds, and a share over a weak WLAN may answer every access only after half a second. The
// programs have one thread, so such waits would add up and hold every window and button. Each
// folder outside the working folder therefore gets a helper thread that makes every access to it,
// and the caller waits for that access only a short time. A folder whose access ran past that time
// does not answer: nothing touches it, and all its files are missing, until that very access has
// come back. Then the next tick of every window reads as before.

#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace exchange {

/// How long the programs wait for one access to an exchange folder: a tick that touches all three
/// folders of a hall then holds the program for less than a tenth of a second.
inline constexpr std::chrono::milliseconds answerBound{30};

/// While it lives, accesses to folders outside the working folder are waited for no longer than
/// this. Without one, every access is made on the calling thread and waited for to its end: the
/// programs hold one for their whole run, and tests that are not about slow folders hold none.
class AnswerBound {
public:
    explicit AnswerBound(std::chrono::milliseconds bound = answerBound);
    ~AnswerBound();
    Q_DISABLE_COPY_MOVE(AnswerBound)

private:
    std::optional<std::chrono::milliseconds> m_former;
};

/// Whether the folder that holds the file or folder `entry` answers.
bool isAnswering(const QString& entry);
/// Whether no access to any folder is overdue.
bool everyFolderAnswers();

/// Makes `access`, which looks into the folder that holds `entry`, and answers whether it was done in
/// time. When it was not, or the folder has not yet answered an earlier access, the caller must take
/// the entry as missing. An access that ran past the bound goes on, and `late` runs on its thread
/// once it is done; both may outlive the call and take what they need by value.
bool askFolder(const QString& entry, std::function<void()> access, std::function<void()> late = {});

/// The same, with what the access answered; nothing when the folder does not answer.
template <typename Access>
std::optional<std::invoke_result_t<Access>> askFolder(const QString& entry, Access access)
{
    auto answer = std::make_shared<std::optional<std::invoke_result_t<Access>>>();
    if (!askFolder(entry, [answer, access = std::move(access)] { answer->emplace(access()); }, {}))
        return std::nullopt;
    return std::move(*answer);
}

} // namespace exchange
