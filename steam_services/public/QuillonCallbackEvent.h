#pragma once
// Steam callbacks that feed a subsystem's Blueprint-assignable events. Each is a member of its
// subsystem, one line per event:
//
//   FOnPersonaStateChange PersonaStateChange;   // the event scripts bind
//   TQuillonEvent<PersonaStateChange_t> PersonaStateChangeCallback{this, PersonaStateChange, &FPersonaStateChange::FromRecord};
//
// An event without parameters leaves the conversion out (TQuillonEvent<T>{this, Event}); one
// whose struct is empty converts to it like any other. A game server's callback names its side:
// TQuillonEvent<GSPolicyResponse_t, QuillonSteam::ESteamSide::GameServer>.
//
// The subsystem registers its callbacks when it initialises (in the members' order unless its
// constructor gives another, UQuillonSubsystem::SetRegistrationOrder) and unregisters them when it
// deinitialises. Steam runs the handler on the thread that pumps its callbacks; the handler only
// copies the record and posts the rest to the game thread, where the record is converted into the
// event's struct and the event broadcast, unless the subsystem has been deinitialised or
// destroyed in between.
#include "QuillonSteamCall.h"
#include "QuillonSubsystem.h"
#include "SteamApiCallback.h"
#include "framework/GameThreadTasks.h"
#include "object/WeakObjectPtr.h"
#include <atomic>
#include <functional>

class FQuillonCallback
{
public:
    explicit FQuillonCallback(UQuillonSubsystem* Owner) { Owner->AddCallback(this); }
    virtual ~FQuillonCallback() = default;
    FQuillonCallback(const FQuillonCallback&) = delete;
    FQuillonCallback& operator=(const FQuillonCallback&) = delete;

    // Game thread. Registering again leaves one registration.
    virtual void Register() = 0;
    virtual void Unregister() = 0;
    virtual bool IsRegistered() const = 0;
    // The id of the Steam callback it listens to.
    virtual int32 GetCallbackId() const = 0;
};

template <typename TRecord, QuillonSteam::ESteamSide Side = QuillonSteam::ESteamSide::Client>
class TQuillonEvent final : public FQuillonCallback
{
public:
    // Event is the owner's multicast delegate; Convert(const TRecord&) gives its struct.
    template <typename TDelegate, typename FConvert>
    TQuillonEvent(UQuillonSubsystem* InOwner, TDelegate& Event, FConvert Convert)
        : FQuillonCallback(InOwner), Owner(InOwner),
          Broadcast([&Event, Convert](const TRecord& Record) { Event.Broadcast(Convert(Record)); })
    {}
    // For an event without parameters: the record only says that it happened.
    template <typename TDelegate>
    TQuillonEvent(UQuillonSubsystem* InOwner, TDelegate& Event)
        : FQuillonCallback(InOwner), Owner(InOwner), Broadcast([&Event](const TRecord&) { Event.Broadcast(); })
    {}

    void Register() override
    {
        // No handler runs between these steps, so the handler never sees OwnerRef change.
        Holder.Unregister();
        OwnerRef = Owner;
        Registration.fetch_add(1);
        Holder.Register(this, &TQuillonEvent::Handle);
    }
    void Unregister() override { Holder.Unregister(); }
    bool IsRegistered() const override { return Holder.IsRegistered(); }
    int32 GetCallbackId() const override { return TRecord::k_iCallback; }

private:
    void Handle(TRecord* Record)
    {
        AsyncTask(ENamedThreads::GameThread, [this, Weak = OwnerRef, Posted = Registration.load(), Copy = *Record] {
            // This event lives inside its owner: the owner is checked before anything is touched.
            // Work posted under an earlier registration is dropped, though registered again since.
            if (Weak.IsValid() && IsRegistered() && Registration.load() == Posted)
                Broadcast(Copy);
        });
    }

    UQuillonSubsystem* Owner;
    // Made on the game thread when registering, read by the handler on Steam's thread.
    TWeakObjectPtr<UQuillonSubsystem> OwnerRef;
    // Counts registrations; changed only while unregistered, so a running handler sees its own.
    std::atomic<uint32> Registration{0};
    std::function<void(const TRecord&)> Broadcast;
    TSteamCallback<TQuillonEvent, TRecord, Side == QuillonSteam::ESteamSide::GameServer> Holder;
};
