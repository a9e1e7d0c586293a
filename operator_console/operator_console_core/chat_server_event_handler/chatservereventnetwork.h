#pragma once

/// What the server events need of the profile's connection: a forced logout.
class ChatServerEventNetwork
{
public:
    virtual ~ChatServerEventNetwork() = default;
    /// When signed in, sends the logout command at once; in every case then disconnects.
    virtual void logout() = 0;
};
