// Configuration files on disk: what is read, and that a failed save keeps the
// good file that was there.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "record/ConfigFileStorage.h"
#include "record/ConfigurationFile.h"

namespace qx4 {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Gives each test a temporary folder of its own. `good` and `fresh` are both full-size files with
// different fill bytes, so a comparison tells the old content, the new content and a mixture
// apart.
class ConfigFileStorage : public ::testing::Test {
 protected:
  ~ConfigFileStorage() override {
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(folder);
  }

  static void Put(const fs::path& path, const Bytes& bytes) {
    // The unnamed stream is closed at the end of the statement, so the bytes are in the file when
    // Put returns. An existing file is emptied first.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  // A missing file gives an empty vector, which a comparison with expected content then reports.
  static Bytes Get(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // Runs `write` in a child process (limits and users stay there) and returns its result.
  static FileAccess InChild(const std::function<FileAccess()>& write) {
    const pid_t child = fork();
    // The result travels as the exit status, which holds 8 bits, so the values of FileAccess must
    // fit in them. _exit skips the exit handlers and the flushing of buffers copied from the
    // parent.
    if (child == 0) _exit(static_cast<int>(write()));
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit status and counts as CannotOpen, so a test that
    // expects Done, CannotWrite or ReadOnly fails.
    return WIFEXITED(status) ? static_cast<FileAccess>(WEXITSTATUS(status))
                             : FileAccess::CannotOpen;
  }

  // Counts hidden files too, but not what lies inside subfolders.
  long Entries() const {
    return std::distance(fs::directory_iterator(folder), fs::directory_iterator());
  }

  fs::path folder = [] {
    // An array, not a pointer to a literal, because mkdtemp writes the final name over the X's.
    // The folder it makes is open to its owner only.
    char name[] = "/tmp/qx4-files-XXXXXX";
    return fs::path(mkdtemp(name));
  }();
  const Bytes good = Bytes(kConfigFileSize, 0x11);
  const Bytes fresh = Bytes(kConfigFileSize, 0x22);
};

TEST_F(ConfigFileStorage, ReadsOnlyRegularFilesAndOnlyWhatTheFormatHolds) {
  Put(folder / "exact.QX4", good);
  Put(folder / "short.QX4", Bytes(10, 0x33));
  Put(folder / "huge.QX4", good);
  fs::resize_file(folder / "huge.QX4", std::uintmax_t{1} << 30);  // sparse: no disk used
  fs::create_directory(folder / "folder.QX4");
  ASSERT_EQ(mkfifo((folder / "fifo.QX4").c_str(), 0600), 0);  // opening it would block
  // The link is judged by its target, a device whose data never ends.
  fs::create_symlink("/dev/zero", folder / "zero.QX4");
  struct Case {
    const char* name;
    FileAccess access;
    Bytes bytes;
  };
  // The huge file starts with the bytes of `good` and goes on with zeros, so getting exactly
  // `good` shows that reading stops at kConfigFileSize. A short file is no error here: its 10
  // bytes come back with Done.
  const Case cases[] = {
      {"exact.QX4", FileAccess::Done, good},
      {"short.QX4", FileAccess::Done, Bytes(10, 0x33)},
      {"huge.QX4", FileAccess::Done, good},
      {"folder.QX4", FileAccess::NotRegularFile, {}},
      {"fifo.QX4", FileAccess::NotRegularFile, {}},
      {"zero.QX4", FileAccess::NotRegularFile, {}},
      {"missing.QX4", FileAccess::CannotOpen, {}},
  };
  for (const Case& c : cases) {
    Bytes bytes;
    EXPECT_EQ(ReadConfigFile((folder / c.name).string(), bytes), c.access) << c.name;
    EXPECT_EQ(bytes, c.bytes) << c.name;
  }
}

TEST_F(ConfigFileStorage, WritesNewAndReplacesOldFiles) {
  const fs::path target = folder / "curtain.QX4";
  EXPECT_EQ(WriteConfigFile(target.string(), good), FileAccess::Done);
  EXPECT_EQ(Get(target), good);
  Put(target, Bytes(100, 0x44));  // a longer old file loses its tail
  EXPECT_EQ(WriteConfigFile(target.string(), fresh), FileAccess::Done);
  EXPECT_EQ(Get(target), fresh);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
      << "nothing left beside it";

  fs::create_directory(folder / "folder.QX4");
  EXPECT_EQ(WriteConfigFile((folder / "folder.QX4").string(), fresh), FileAccess::NotRegularFile);
}

// The disk fills up (here: the file size limit) after the file was opened.
TEST_F(ConfigFileStorage, FailedWriteKeepsTheGoodFile) {
  const fs::path target = folder / "curtain.QX4";
  Put(target, good);
  const FileAccess access = InChild([&] {
    // Ignored, so that a write past the limit fails with an error instead of ending the child.
    std::signal(SIGXFSZ, SIG_IGN);
    // Lowers the hard limit as well, which an unprivileged process cannot raise again; hence the
    // child process.
    const rlimit small{10, 10};
    setrlimit(RLIMIT_FSIZE, &small);
    return WriteConfigFile(target.string(), fresh);
  });
  EXPECT_EQ(access, FileAccess::CannotWrite);
  EXPECT_EQ(Get(target), good);
  EXPECT_EQ(Entries(), 1) << "nothing left beside it";
}

// With the signal's default action a write past the limit would end the
// process and leave the temporary file behind.
TEST_F(ConfigFileStorage, ASaveThatWouldBeKilledByTheSizeLimitIsNotBegun) {
  const fs::path target = folder / "curtain.QX4";
  Put(target, good);
  // SIGXFSZ is left alone here. A child killed by it would come back from InChild as CannotOpen,
  // so CannotWrite proves that the save returned normally.
  const FileAccess access = InChild([&] {
    const rlimit small{10, 10};
    setrlimit(RLIMIT_FSIZE, &small);
    return WriteConfigFile(target.string(), fresh);
  });
  EXPECT_EQ(access, FileAccess::CannotWrite);
  EXPECT_EQ(Get(target), good);
  EXPECT_EQ(Entries(), 1) << "nothing left beside it";
}

// Each case once as the test's user and, where the test is root, once as an
// unprivileged user in a folder that both may write.
class ConfigFileSafety : public ConfigFileStorage, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    if (GetParam() && geteuid() != 0) GTEST_SKIP() << "needs root to become another user";
    // mkdtemp leaves the folder closed to other users, so the unprivileged user could not even
    // enter it.
    fs::permissions(folder, fs::perms::all);
  }
  FileAccess Save(const fs::path& target) {
    return InChild([&] {
      // The group goes first: once the user id is given up, the process may no longer change its
      // group.
      if (GetParam() && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
        return FileAccess::CannotOpen;
      // Fixed here so that the rights of a new file do not depend on the umask the tests were
      // started with.
      umask(022);
      return WriteConfigFile(target.string(), fresh);
    });
  }
  // A file of the user who saves.
  void PutOwn(const fs::path& path, const Bytes& bytes, fs::perms rights) {
    Put(path, bytes);
    // Set explicitly, because the rights that Put leaves depend on the umask of the test process.
    fs::permissions(path, rights);
    if (GetParam()) {
      // Reached only as root, since SetUp skips the other case. A failure here ends this helper,
      // not the calling test.
      ASSERT_EQ(chown(path.c_str(), kNobody, kNobody), 0);
    }
  }
  // Serves as user and group id; setuid and chown take the number whether or not an account exists
  // for it.
  static constexpr uid_t kNobody = 65534;
};

TEST_P(ConfigFileSafety, AFileAtTheOldTemporaryNameIsNeverFollowedOrConsumed) {
  const Bytes precious(9, 0x55);
  PutOwn(folder / "precious.txt", precious, fs::perms::owner_read | fs::perms::owner_write);
  // A save that wrote through this fixed name would follow the link and overwrite precious.txt.
  fs::create_symlink(folder / "precious.txt", folder / "victim.QX4.new");
  // The same name as a plain file: a save that used it would overwrite the notes and then rename
  // them away.
  PutOwn(folder / "notes.QX4.new", precious, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(Save(folder / "victim.QX4"), FileAccess::Done);
  EXPECT_EQ(Save(folder / "notes.QX4"), FileAccess::Done);
  EXPECT_EQ(Get(folder / "precious.txt"), precious);
  EXPECT_EQ(Get(folder / "notes.QX4.new"), precious);
  // symlink_status looks at the entry itself; a link moved to this name would pass a check that
  // follows links.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "victim.QX4")));
  EXPECT_EQ(Get(folder / "victim.QX4"), fresh);
  // The three files put there before plus the two saved ones.
  EXPECT_EQ(Entries(), 5) << "nothing else left beside them";
}

TEST_P(ConfigFileSafety, AReplacedFileKeepsItsRightsAndANewOneTakesTheUmasks) {
  const fs::path target = folder / "curtain.QX4";
  // 0640 differs from the 0644 that a new file gets under Save's umask, so rights that were not
  // carried over would show.
  PutOwn(target, good, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Save(target), FileAccess::Done);
  EXPECT_EQ(Get(target), fresh);
  EXPECT_EQ(fs::status(target).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Save(folder / "new.QX4"), FileAccess::Done);
  // 0666 without the umask's 022 leaves 0644.
  EXPECT_EQ(fs::status(folder / "new.QX4").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::others_read);
}

TEST_P(ConfigFileSafety, AReadOnlyFileIsRefusedAndKept) {
  const fs::path target = folder / "curtain.QX4";
  PutOwn(target, good, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // Root can open a file for writing whatever its rights say, so in a root run the refusal cannot
  // rest on a failing open.
  EXPECT_EQ(Save(target), FileAccess::ReadOnly);
  EXPECT_EQ(Get(target), good);
  if (GetParam()) {
    // Root's own file in a folder that the other user may write: not replaced either.
    const fs::path roots = folder / "roots.QX4";
    Put(roots, good);
    // The folder is writable by all and has no sticky bit, so its rights alone would let the other
    // user replace root's file by a rename.
    EXPECT_EQ(Save(roots), FileAccess::ReadOnly);
    EXPECT_EQ(Get(roots), good);
  }
  EXPECT_EQ(Entries(), GetParam() ? 2 : 1) << "nothing left beside it";
}

// `false` saves as the user who runs the tests, `true` as kNobody.
INSTANTIATE_TEST_SUITE_P(AsEachUser, ConfigFileSafety, ::testing::Values(false, true),
                         [](const auto& test) { return test.param ? "Other" : "Own"; });

// Where no new file can be made beside it, a writable file is written in place.
TEST_F(ConfigFileStorage, ReadOnlyFolderStillTakesAWritableFile) {
  const fs::path locked = folder / "locked";
  fs::create_directory(locked);
  const fs::path target = locked / "curtain.QX4";
  Put(target, Bytes(100, 0x44));
  fs::permissions(target, fs::perms::all);
  // The right to pass through is enough for the other user to reach `locked`.
  fs::permissions(folder, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  // Nobody has the write right here, so no file can be created in this folder or renamed into it.
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_exec |
                              fs::perms::others_exec);
  // The rights above bind only an unprivileged process, so a root run changes its user in the
  // child; any other user stays as it is.
  const auto asUser = [](const std::function<FileAccess()>& write) {
    return InChild([&] {
      if (geteuid() == 0 && setuid(65534) != 0)
        return FileAccess::CannotOpen;  // root ignores rights
      return write();
    });
  };

  EXPECT_EQ(asUser([&] { return WriteConfigFile(target.string(), fresh); }), FileAccess::Done);
  EXPECT_EQ(Get(target), fresh);
  // With no file of that name there is nothing to write in place. The Done above already showed
  // that the change of user works, so CannotOpen comes from the save.
  EXPECT_EQ(asUser([&] { return WriteConfigFile((locked / "new.QX4").string(), fresh); }),
            FileAccess::CannotOpen);
  EXPECT_FALSE(fs::exists(locked / "new.QX4"));
}

}  // namespace
}  // namespace qx4
