// glossmark-floor: the least work a tag read can do: walk the tree and read each JPEG's EXIF segment bytes.
//
// It shares no code with Glossmark on purpose: it is the yardstick the tag reader is measured against, so it
// uses raw POSIX calls, keeps nothing, and parses nothing beyond the marker lengths that locate the segment.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool endsWith(std::string_view name, std::string_view suffix)
{
    return name.size() >= suffix.size() && name.substr(name.size() - suffix.size()) == suffix;
}

// The same eight spellings the windows accept, case-sensitive.
bool isJpegName(std::string_view name)
{
    for (std::string_view suffix : {"jpg", "JPG", "jpe", "JPE", "jpeg", "JPEG", "JFIF", "jfif"})
        if (endsWith(name, suffix)) return true;
    return false;
}

// Files first, then subfolders; hidden entries, symlinked folders and anything not regular are left out,
// as the folder scan does. Order within a level does not matter to the cost, so it is not sorted.
void walk(const std::string &dir, std::vector<std::string> &files)
{
    DIR *d = opendir(dir.c_str());
    if (!d) return;
    std::vector<std::string> subfolders;
    while (dirent *e = readdir(d)) {
        if (e->d_name[0] == '.') continue;
        std::string path = dir + '/' + e->d_name;
        unsigned char type = e->d_type;
        if (type == DT_UNKNOWN) {
            struct stat st;
            if (lstat(path.c_str(), &st) != 0) continue;
            type = S_ISREG(st.st_mode) ? DT_REG : S_ISDIR(st.st_mode) ? DT_DIR : DT_UNKNOWN;
        }
        if (type == DT_REG && isJpegName(e->d_name))
            files.push_back(std::move(path));
        else if (type == DT_DIR)
            subfolders.push_back(std::move(path));
    }
    closedir(d);
    for (const std::string &sub : subfolders)
        walk(sub, files);
}

// Length of the EXIF segment read, 0 when the file has none, -1 when it cannot be read.
long readExifSegment(const char *path, std::vector<unsigned char> &buf)
{
    int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    long result = 0;
    // One read normally covers SOI, APP0 and the whole EXIF segment of a camera file.
    buf.resize(8192);
    ssize_t got = pread(fd, buf.data(), buf.size(), 0);
    off_t pos = 2;
    if (got < 4 || buf[0] != 0xFF || buf[1] != 0xD8) got = 0;
    while (got > 0) {
        unsigned char head[10];
        const unsigned char *h = head;
        if (pos + 10 <= got)
            h = buf.data() + pos;
        else if (pread(fd, head, sizeof head, pos) != sizeof head)
            break;
        if (h[0] != 0xFF || h[1] == 0xDA || h[1] == 0xD9) break;
        long length = (h[2] << 8) | h[3];
        if (h[1] == 0xE1 && std::memcmp(h + 4, "Exif\0\0", 6) == 0) {
            if (pos + 2 + length > got) {
                buf.resize(length);
                if (pread(fd, buf.data(), length, pos + 2) != length) break;
            }
            result = length;
            break;
        }
        pos += 2 + length;
    }
    close(fd);
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: glossmark-floor DIR\n");
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    std::string root = argv[1];
    while (root.size() > 1 && root.back() == '/')
        root.pop_back();
    std::vector<std::string> files;
    walk(root, files);
    std::vector<unsigned char> buf;
    static char out[1 << 16];
    std::setvbuf(stdout, out, _IOFBF, sizeof out);
    for (const std::string &path : files)
        std::printf("%s\t%ld\n", path.c_str() + root.size() + 1, readExifSegment(path.c_str(), buf));
    std::fflush(stdout);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(stderr, "%zu files in %.4f s (%.0f files/s)\n", files.size(), seconds,
                 seconds > 0 ? files.size() / seconds : 0.0);
    return 0;
}
