#pragma once

namespace main_window_impl {

/// The delays at a window's start and end, in milliseconds; tests shorten them.
struct MainWindowIntervals
{
    /// From the window's construction to the automatic login.
    static inline int autoLoginDelayMillis = 1000;
    /// Time for the logout command to leave before the window and its connection go.
    static inline int signedInDeletionDelayMillis = 1500;
    /// Time for a connection on its way to drop before the window goes.
    static inline int disconnectingDeletionDelayMillis = 500;
    /// From sign-in to paying ahead what the first messages would cost: the
    /// sign-in's own work (the account's state, the window's title) is done.
    static inline int firstUsePreparationDelayMillis = 1000;
};

} // namespace main_window_impl
