/*
 * Runs an HttpWebhook against a loopback socket owned by the same test, on one thread. Post hands
 * over a callback that stores into outcome, Serve then blocks until the request arrives and
 * answers it, and Await polls until the callback has run. Post therefore has to return before the
 * server has answered, or the test would hang.
 */
#include "services/webhook/HttpWebhook.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

namespace {

using namespace std::chrono_literals;

/// Listens on a free loopback port, and answers only when told to.
class HttpWebhookTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Keeps a proxy set in the environment from taking the loopback request.
        setenv("no_proxy", "127.0.0.1", 1);
        sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof local;
        ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&local), size), 0);
        ASSERT_EQ(listen(listener, 1), 0);
        // The port was left at 0, so the kernel chose one; only now can it be read back.
        getsockname(listener, reinterpret_cast<sockaddr*>(&local), &size);
        address = fmt::format("http://127.0.0.1:{}/hook/s3cret", ntohs(local.sin_port));
    }
    void TearDown() override { close(listener); }

    std::string Serve(std::string_view status) const
    {
        const int peer = accept(listener, nullptr, nullptr);
        std::string request;
        // Reading stops at the first closing brace, which is enough for a flat JSON object; a
        // nested one would be cut short.
        for (char next = 0; !request.ends_with('}') && read(peer, &next, 1) == 1;)
            request += next;
        const auto response = fmt::format("HTTP/1.1 {}\r\nContent-Length: 0\r\n\r\n", status);
        EXPECT_EQ(write(peer, response.data(), response.size()), std::ssize(response));
        close(peer);
        return request;
    }
    void Post(HttpWebhook& webhook)
    {
        // Without the reset, a second Await would return the first post's outcome at once.
        outcome.reset();
        webhook.Post(R"({"text":"등불"})", [this](const std::string& error) { outcome = error; });
    }
    std::string Await(HttpWebhook& webhook)
    {
        for (; !outcome; std::this_thread::sleep_for(1ms))
            webhook.Poll();
        return *outcome;
    }

    int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::string address;
    std::optional<std::string> outcome;
};

TEST_F(HttpWebhookTest, PostsJsonAndTellsARefusalFromSuccess)
{
    HttpWebhook webhook(address, 60s);
    Post(webhook);
    const std::string request = Serve("200 OK");
    EXPECT_TRUE(request.starts_with("POST /hook/s3cret "));
    EXPECT_NE(request.find("Content-Type: application/json"), std::string::npos);
    EXPECT_TRUE(request.ends_with("\r\n\r\n{\"text\":\"등불\"}"));
    EXPECT_EQ(Await(webhook), "");

    Post(webhook);
    Serve("500 Oops");
    EXPECT_EQ(Await(webhook), "HTTP status 500");
}

TEST_F(HttpWebhookTest, GivesUpOnASilentServerWithoutNamingIt)
{
    // The kernel completes the connection from the listen queue though nothing accepts it, so only
    // the 50 ms limit can end the wait.
    HttpWebhook webhook(address, 50ms);
    Post(webhook);
    const std::string error = Await(webhook);
    EXPECT_FALSE(error.empty());
    // The address holds this word in its path, so the error text must not quote the address.
    EXPECT_EQ(error.find("s3cret"), std::string::npos);
    EXPECT_FALSE(HttpWebhook("").IsEnabled());
}

} // namespace
