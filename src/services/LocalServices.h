#pragma once

#include "services/Services.h"
#include "services/ads/TestAdService.h"
#include "services/backend/BackendClient.h"
#include "services/local/DataFolderLock.h"
#include "services/local/LocalBackend.h"
#include "services/push/RecordingPush.h"
#include "services/signin/LocalIdentity.h"
#include "services/store/TestStore.h"
#include "services/webhook/HttpWebhook.h"

/// One stand-in for each outside service, all living in one data folder. Throws when another copy
/// of the game has that folder.
struct LocalServices {
    LocalServices(const LocalBackend::Options& options, SendQueue::Mode mode)
        : lock(options.dataFolder), settings(ServiceSettings::Load(options.dataFolder)),
          backend(options), client(backend, mode), store(options.dataFolder, settings.storeUrl),
          webhook(settings.webhookUrl)
    {
    }

    Services View() { return {settings, client, ads, store, identity, push, webhook}; }

    DataFolderLock lock;
    ServiceSettings settings;
    LocalBackend backend;
    BackendClient client;
    TestAdService ads;
    TestStore store;
    LocalIdentity identity;
    RecordingPush push;
    HttpWebhook webhook;
};
