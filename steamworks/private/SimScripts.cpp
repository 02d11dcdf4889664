/*
 * Keeps scripted answers in one first-in, first-out queue per key. Add appends to a queue, and
 * Take removes the front answer, trying the qualified key before the bare method name.
 */
#include "SimScripts.h"

void FSimScripts::Add(std::string_view Key, std::vector<FSteamSimValue> Answers)
{
    // An empty queue must never be stored, because TakeFrom calls front() unchecked.
    if (Answers.empty())
        return;
    std::deque<FSteamSimValue>& Queue = Queues[std::string(Key)];
    Queue.insert(Queue.end(), Answers.begin(), Answers.end());
}

std::optional<FSteamSimValue> FSimScripts::Take(std::string_view Interface, std::string_view Method)
{
    if (Queues.empty())
        return std::nullopt;
    std::string Qualified(Interface);
    Qualified += "::";
    Qualified += Method;
    if (std::optional<FSteamSimValue> Answer = TakeFrom(Qualified))
        return Answer;
    return TakeFrom(std::string(Method));
}

std::optional<FSteamSimValue> FSimScripts::TakeFrom(const std::string& Key)
{
    auto It = Queues.find(Key);
    if (It == Queues.end())
        return std::nullopt;
    FSteamSimValue Answer = It->second.front();
    It->second.pop_front();
    if (It->second.empty())
        Queues.erase(It);
    return Answer;
}
