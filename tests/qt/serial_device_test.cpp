// The Qt serial device on a pseudo-terminal: what it reports as a lost
// device and what it goes on delivering.
#include <gtest/gtest.h>

#include <QMetaObject>
#include <QTimer>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "qt/program.h"
#include "qt/runtime.h"
#include "qt_test_app.h"

namespace {

// A pseudo-terminal in raw mode: the test holds the master (the radio's
// end) and a second handle on the slave, to see input arrive without
// taking it.
struct Pty {
    int master = -1, slave = -1, watch = -1;
    std::string path;
    Pty() {
        char name[256] = {};
        if (openpty(&master, &slave, name, nullptr, nullptr) != 0) return;
        termios tio{};
        tcgetattr(slave, &tio);
        cfmakeraw(&tio);
        tcsetattr(slave, TCSANOW, &tio);
        path = name;
        watch = open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    }
    ~Pty() {
        for (int fd : {watch, slave, master})
            if (fd >= 0) close(fd);
    }
    bool ok() const { return master >= 0 && watch >= 0; }
    void send(uint8_t b) const { ASSERT_EQ(write(master, &b, 1), 1); }
    // Waits (at most 5 s) until the slave has input to read.
    bool input_waiting() const {
        pollfd p{watch, POLLIN, 0};
        return poll(&p, 1, 5000) == 1 && (p.revents & POLLIN);
    }
};

}  // namespace

// Input can be discarded between the moment the loop saw it arrive and the
// moment the port's read notifier runs: a timer or a posted call of the
// same loop pass flushes it, as the start of a frame does. The read then
// finds nothing, and Qt judges that by the error number an earlier call
// left behind, which on a busy loop is often EAGAIN, reported as a
// resource error. The device is still there: it stays open and delivers
// the next bytes. A device that does go away (the other end hangs up) is
// still reported lost.
TEST(QtSerialDevice, OnlyADeviceThatWentAwayIsLost) {
    bxtest::qt_app();
    Pty pty;
    ASSERT_TRUE(pty.ok());
    bx::QtRuntime rt;
    rt.set_port_device(8, pty.path);
    std::unique_ptr<ui::SerialDevice> dev = rt.serial().open(8, "9600,N,8,1");
    ASSERT_NE(dev, nullptr);
    std::vector<uint8_t> got;
    int lost = 0;
    dev->on_byte = [&](uint8_t b) { got.push_back(b); };
    dev->on_lost = [&] { ++lost; };
    auto flush = [&] {
        dev->discard_input();
        errno = EAGAIN;  // as the loop's own non-blocking reads leave it
    };

    // The flush comes from a zero timer and from a posted call, so that one
    // of them runs between the poll and the notifier whatever the event
    // dispatcher's order.
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        pty.send(0x00);
        ASSERT_TRUE(pty.input_waiting());
        if (round % 2 == 0)
            QTimer::singleShot(0, flush);
        else
            QMetaObject::invokeMethod(QCoreApplication::instance(), flush, Qt::QueuedConnection);
        bx::process_events_until([] { return false; }, 0.05);
        got.clear();
        pty.send(0x06);
        ASSERT_TRUE(bx::process_events_until([&] { return !got.empty() || lost > 0; }, 5)) << "nothing delivered";
        ASSERT_EQ(lost, 0);
        EXPECT_EQ(got, std::vector<uint8_t>{0x06});
    }

    // The radio's end closes: the device has gone.
    close(pty.master);
    pty.master = -1;
    EXPECT_TRUE(bx::process_events_until([&] { return lost > 0; }, 5));
    EXPECT_EQ(lost, 1);
}
