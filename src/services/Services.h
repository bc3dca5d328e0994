#pragma once

#include "services/ServiceSettings.h"

class AdService;
class BackendClient;
class PushService;
class SignInService;
class StoreService;
class Webhook;

/// The outside services as the game sees them: interfaces only, owned by the application.
struct Services {
    const ServiceSettings& settings;
    BackendClient& backend;
    AdService& ads;
    StoreService& store;
    SignInService& signIn;
    PushService& push;
    Webhook& webhook;
};
