#pragma once
// Callback holders: objects that Steam runs, on the thread that pumps its callback queue, when a
// callback of their id is delivered.
#include <atomic>
#include <cstdint>

class FSteamCallbackBase
{
public:
    static constexpr std::uint8_t FlagRegistered = 0x01;
    // The holder listens to the game server's callbacks, which only the game server's pump delivers.
    static constexpr std::uint8_t FlagGameServer = 0x02;

    explicit FSteamCallbackBase(bool bGameServer = false) : Flags(bGameServer ? FlagGameServer : 0) {}
    FSteamCallbackBase(const FSteamCallbackBase&) = delete;
    FSteamCallbackBase& operator=(const FSteamCallbackBase&) = delete;
    // A holder that dies registered takes itself out, so no pump can reach a dead object.
    virtual ~FSteamCallbackBase();

    std::uint8_t GetFlags() const { return Flags.load(); }
    bool IsRegistered() const { return (Flags.load() & FlagRegistered) != 0; }
    bool IsGameServer() const { return (Flags.load() & FlagGameServer) != 0; }
    int GetCallbackId() const { return CallbackId.load(); }

    // The payload is valid only for the duration of the call.
    virtual void Run(void* Payload) = 0;
    // Records of any other size are not handed to this holder.
    virtual int GetPayloadSize() const = 0;

private:
    friend class FSteamCallbackRegistry;
    // Atomic so that the owner may ask whether it is registered while a pump unregisters it.
    std::atomic<std::uint8_t> Flags{0};
    std::atomic<int> CallbackId{0};
};

static_assert(sizeof(std::atomic<std::uint8_t>) == 1, "the flags stay one byte");

// Registering a holder that is already registered moves it to the new id; it is never listed twice.
// Both calls may be made from any thread, also while another thread pumps; once
// SteamAPI_UnregisterCallback has returned, the holder's handler does not run again, not even for
// callbacks already queued.
void SteamAPI_RegisterCallback(FSteamCallbackBase* Holder, int CallbackId);
void SteamAPI_UnregisterCallback(FSteamCallbackBase* Holder);

// Calls Target->Handler with the typed record of TRecord::k_iCallback, from the client's pump or,
// with bGameServer, from the game server's.
template <class TTarget, class TRecord, bool bGameServer = false>
class TSteamCallback final : public FSteamCallbackBase
{
public:
    using FHandler = void (TTarget::*)(TRecord*);

    TSteamCallback() : FSteamCallbackBase(bGameServer) {}
    TSteamCallback(TTarget* InTarget, FHandler InHandler) : FSteamCallbackBase(bGameServer)
    {
        Register(InTarget, InHandler);
    }
    ~TSteamCallback() override { Unregister(); }

    // Unregisters first, so the target and handler never change under a running pump.
    void Register(TTarget* InTarget, FHandler InHandler)
    {
        Unregister();
        Target = InTarget;
        Handler = InHandler;
        SteamAPI_RegisterCallback(this, TRecord::k_iCallback);
    }

    void Unregister() { SteamAPI_UnregisterCallback(this); }

    void Run(void* Payload) override
    {
        if (Target && Handler)
            (Target->*Handler)(static_cast<TRecord*>(Payload));
    }

    int GetPayloadSize() const override { return static_cast<int>(sizeof(TRecord)); }

private:
    TTarget* Target = nullptr;
    FHandler Handler = nullptr;
};
