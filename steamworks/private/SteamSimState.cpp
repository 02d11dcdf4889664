/*
 * Builds the world that the simulated Steam starts from: a local user, friends, clans, shared
 * content, applications, sessions and inventory, joined by defaults that other modules make.
 * MakeDefault fills one FSteamSimState step by step, and the helpers write straight into it. The
 * account ids of Ash, Birch and Cedar are shared constants, so clans, groups, messages and
 * workshop items refer to the same people. AddImage supplies the avatars and draws its handles
 * from a counter in the state, so the order in which personas are made decides which handles they
 * get.
 */
#include "SteamSimState.h"
#include "SimParties.h"
#include "SimUGCItems.h"
#include "SimUserStats.h"
#include "SimMusicNetworking.h"
#include "SimInput.h"
#include <algorithm>

namespace
{
// The desktop instance is part of the 64-bit value, so an id built from the same account with
// another instance compares unequal.
constexpr CSteamID Individual(std::uint32_t Account)
{
    return CSteamID(Account, CSteamID::InstanceDesktop, k_EAccountTypeIndividual, k_EUniversePublic);
}

// The instance is 0 here, without ChatFlagClan, so this is the id of the clan itself and not one
// that carries the chat bit.
constexpr CSteamID Clan(std::uint32_t Account)
{
    return CSteamID(Account, 0, k_EAccountTypeClan, k_EUniversePublic);
}

constexpr CSteamID AshID = Individual(100002);
constexpr CSteamID BirchID = Individual(100003);
constexpr CSteamID CedarID = Individual(100004);

// Changes State as well as returning a persona: three images are added to it, and the persona
// keeps their handles. The braces evaluate from left to right, so the small, medium and large
// avatars get rising handles; for a counter at 4 they are 4, 5 and 6. The persona itself is not
// stored, which is left to the caller.
FSteamSimPersona Persona(FSteamSimState& State, CSteamID SteamID, const char* Name, EPersonaState PersonaState,
                         EFriendRelationship Relationship, int FriendFlags, int SteamLevel)
{
    FSteamSimPersona Made;
    Made.SteamID = SteamID;
    Made.Name = Name;
    Made.State = PersonaState;
    Made.Relationship = Relationship;
    Made.FriendFlags = FriendFlags;
    Made.SteamLevel = SteamLevel;
    Made.Avatars = {State.AddImage(32, 32), State.AddImage(64, 64), State.AddImage(128, 128)};
    return Made;
}

void AddFriends(FSteamSimState& State)
{
    std::vector<FSteamSimPersona>& Friends = State.Friends.Friends;
    FSteamSimPersona Ash = Persona(State, AshID, "Ash", k_EPersonaStateOnline, k_EFriendRelationshipFriend,
                                   k_EFriendFlagImmediate, 25);
    Ash.Nickname = "Ashy";
    Ash.NameHistory = {"Ashen", "Ash Grey"};
    Ash.RichPresence = {{"status", "In the main menu"}};
    Ash.Messages = {{Ash.SteamID, "Ready when you are", k_EChatEntryTypeChatMsg}};
    Friends.push_back(Ash);

    FSteamSimPersona Birch = Persona(State, BirchID, "Birch", k_EPersonaStateAway, k_EFriendRelationshipFriend,
                                     k_EFriendFlagImmediate, 7);
    // ChatFlagLobby in the instance field sets bit 50 of the id, which marks this chat as a lobby.
    const CSteamID Lobby(300001, CSteamID::ChatFlagLobby, k_EAccountTypeChat, k_EUniversePublic);
    Birch.Game = FSteamSimGame{State.AppID, 0x7F000001, 7777, 27015, Lobby};
    Birch.RichPresence = {{"status", "Playing"}, {"connect", "+connect 127.0.0.1:7777"}};
    Friends.push_back(Birch);

    // Cedar's large avatar is not loaded yet.
    FSteamSimPersona Cedar = Persona(State, CedarID, "Cedar", k_EPersonaStateOffline, k_EFriendRelationshipFriend,
                                     k_EFriendFlagImmediate, 3);
    // The image goes as well as the handle, so nothing is left that no persona refers to. Its
    // number is not given back, and later images continue after it.
    State.Images.erase(Cedar.Avatars[2]);
    Cedar.Avatars[2] = -1;
    Friends.push_back(Cedar);

    // Relationship and flag are separate fields and must agree: this persona is blocked in both,
    // so a selection by k_EFriendFlagImmediate does not match its flags.
    FSteamSimPersona Drift = Persona(State, Individual(100005), "Drift", k_EPersonaStateOffline, k_EFriendRelationshipBlocked,
                                     k_EFriendFlagBlocked, 1);
    Friends.push_back(Drift);
}

void AddClans(FSteamSimState& State)
{
    FSteamSimClan Guild;
    Guild.SteamID = Clan(200001);
    Guild.Name = "Velmor Guild";
    Guild.Tag = "VLMR";
    Guild.Owner = AshID;
    Guild.Officers = {AshID, BirchID};
    Guild.Members = {AshID, BirchID};
    // The activity counts are plain numbers of their own and do not follow from the two members
    // listed above.
    Guild.Online = 12;
    Guild.InGame = 5;
    Guild.Chatting = 3;
    Guild.bPublic = true;
    Guild.bOfficialGameGroup = true;
    Guild.ChatMembers = {AshID};
    Guild.ChatAdmins = {AshID};
    Guild.ChatMessages = {{AshID, "Welcome to the guild chat", k_EChatEntryTypeChatMsg}};
    State.Friends.Clans.push_back(Guild);

    FSteamSimClan Painters;
    Painters.SteamID = Clan(200002);
    Painters.Name = "Pixel Painters";
    Painters.Tag = "PXL";
    // Owner, officer and member are all Cedar. The chat lists and the public and official flags
    // keep their defaults, in contrast to the first clan.
    Painters.Owner = CedarID;
    Painters.Officers = {CedarID};
    Painters.Members = {CedarID};
    Painters.Online = 4;
    Painters.InGame = 1;
    State.Friends.Clans.push_back(Painters);
}

// A level Ash shared, not downloaded yet.
void AddSharedContent(FSteamSimState& State)
{
    const std::string Level = "ARENA 1\n";
    FSteamSimContent& Arena = State.RemoteStorage.Content[9000];
    Arena.AppID = State.AppID;
    Arena.Name = "ash_arena.lvl";
    Arena.Owner = AshID;
    // Stores the eight characters without a terminator, so the content's size is 8.
    Arena.Bytes.assign(Level.begin(), Level.end());
}

// This application and two others installed, two DLC (one still downloading), files with
// details, two Remote Play sessions and the utilities' and video's answers.
void AddAppsAndSessions(FSteamSimState& State)
{
    FSteamSimAppsState& Apps = State.Apps;
    Apps.Installed[State.AppID] = {"Spacewar", "/steam/steamapps/common/Spacewar", 4200, {481, 482}};
    Apps.Installed[620] = {"Velmor Tools", "/steam/steamapps/common/Velmor Tools", 910, {621}};
    Apps.Installed[730] = {"Velmor Soundtrack", "/steam/steamapps/music/Velmor Soundtrack", 77, {}};
    Apps.DLC.push_back({110902, "Sky Islands", true, true});
    // Both byte counts exceed 32 bits, so progress that passes through a 32-bit variable comes out
    // wrong. The name holds a two-byte UTF-8 character, which makes its byte length differ from
    // its character count.
    Apps.DLC.push_back({110903, "Caves of F\xc3\xa9rn", false, false, 0x123456789ull, 0x200000010ull});
    Apps.LaunchCommandLine = "+connect 127.0.0.1:7777";
    Apps.LaunchQueryParams = {{"map", "arena"}};
    FSteamSimFileDetails& Readme = Apps.Files["readme.txt"];
    // This is 4 GiB plus 1024 bytes; cut to 32 bits it would read as 1024.
    Readme.Size = 0x100000400ull;
    const char Digest[] = "a9993e364706816aba3e";
    // Copies the characters as they are, without turning hex digits into bytes. Digest must hold
    // at least SHA.size() characters.
    std::copy_n(Digest, Readme.SHA.size(), Readme.SHA.begin());
    Readme.Flags = 0x5;
    FSteamSimFileDetails& Blob = Apps.Files["blob.bin"];
    Blob.Size = 64;
    // Starts with a zero byte, so code that treats the digest as text would take it for empty.
    Blob.SHA = {0x00, 0x41, 0x42};
    Blob.Flags = 0x80000001u;

    State.Video.VideoURLs[State.AppID] = "https://video.localhost/480/manifest.mpd";
    State.Video.OPFStrings[State.AppID] = "{\"projection\":\"equirect 360\xc2\xb0\"}";

    State.RemotePlay.Sessions.push_back(
        {7, BirchID, "T\xc3\xa9l\xc3\xa9 du salon", k_ESteamDeviceFormFactorTV, 1920, 1080});
    State.RemotePlay.Sessions.push_back({12, AshID, "Ash's phone", k_ESteamDeviceFormFactorPhone, 1170, 2532});
}

// Two items for sale (one priced above 2^32 in the smallest unit), a promotional cape and a daily
// chest that drops a sword; the user owns a sword and a stack of shards that cannot be traded.
void AddInventory(FSteamSimState& State)
{
    FSteamSimInventoryState& Inventory = State.Inventory;
    Inventory.Definitions[100] = {{{"name", "Wooden Sword"}, {"type", "item"}}, FSteamSimItemPrice{199, 249}, false};
    // The first price is 2^32 + 1, which would read as 1 if it were cut to 32 bits.
    Inventory.Definitions[101] = {
        {{"name", "Crystal Shard"}, {"type", "item"}}, FSteamSimItemPrice{4294967297ull, 5000000000ull}, false};
    Inventory.Definitions[200] = {{{"name", "Founder's Cape"}, {"type", "item"}}, std::nullopt, true};
    // The value of "drops" names definition 100, the sword, so the two entries must keep matching
    // ids.
    Inventory.Definitions[300] = {{{"name", "Daily Chest"}, {"type", "playtimegenerator"}, {"drops", "100"}},
                                  std::nullopt, false};
    // Each item's second number is its definition: 1001 is a sword (100), 1002 a stack of five
    // shards (101).
    Inventory.Items = {{1001, 100, 1, 0, {{"level", "3"}}}, {1002, 101, 5, k_ESteamItemNoTrade, {}}};
}
}

FSteamSimState FSteamSimState::MakeDefault()
{
    FSteamSimState State;
    // The user comes first: its avatars take the first handles, and the follower counts, workshop
    // and parties below read its id.
    State.User = Persona(State, Individual(100001), "Velmor Player", k_EPersonaStateOnline, k_EFriendRelationshipNone,
                         k_EFriendFlagNone, 12);
    AddFriends(State);
    AddClans(State);
    AddSharedContent(State);
    AddAppsAndSessions(State);
    AddInventory(State);
    State.Matchmaking = FSteamSimMatchmakingState::MakeDefault();
    State.Friends.Groups = {{1, "Raid Team", {AshID, BirchID}}};
    State.Friends.Coplay = {{BirchID, 1700000000, State.AppID}};
    State.Friends.Following = {AshID};
    State.Friends.FollowerCounts = {{State.User.SteamID.ToUint64(), 2}, {AshID.ToUint64(), 10}};
    State.UGC = MakeDefaultSimWorkshop(State.AppID, State.User.SteamID, AshID);
    State.UserStats = MakeDefaultSimUserStats(State);
    State.MatchmakingServers = MakeDefaultSimServers();
    AddSimMusicNetworkingDefaults(State);
    State.Input = MakeDefaultSimInput();
    State.Parties = MakeDefaultSimParties(State.User.SteamID, AshID, BirchID);
    return State;
}

// Makes a test picture whose pixels tell where they came from: red is the handle's low byte, green
// the column, blue the row, alpha opaque. In a 32 by 32 image, which takes 4096 bytes, the pixel
// at X 5, Y 2 starts at (2 * 32 + 5) * 4 = 276 and holds green 5 and blue 2. Handle 257 gives red
// 1, and coordinates from 256 on wrap in the same way.
int FSteamSimState::AddImage(std::uint32_t Width, std::uint32_t Height)
{
    const int Handle = NextImage++;
    FSteamSimImage& Image = Images[Handle];
    Image.Width = Width;
    Image.Height = Height;
    // Widening the first factor keeps the product out of 32-bit arithmetic, where a large image
    // could overflow.
    Image.RGBA.resize(size_t(Width) * Height * 4);
    for (std::uint32_t Y = 0; Y < Height; ++Y)
        for (std::uint32_t X = 0; X < Width; ++X)
        {
            std::uint8_t* Pixel = &Image.RGBA[(size_t(Y) * Width + X) * 4];
            Pixel[0] = static_cast<std::uint8_t>(Handle);
            Pixel[1] = static_cast<std::uint8_t>(X);
            Pixel[2] = static_cast<std::uint8_t>(Y);
            Pixel[3] = 255;
        }
    return Handle;
}
