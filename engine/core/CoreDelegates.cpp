/*
 * Defines the single controller-connection event that broadcaster and listeners share.
 */
#include "core/CoreDelegates.h"

FCoreDelegates::FOnControllerConnectionChange FCoreDelegates::OnControllerConnectionChange;
