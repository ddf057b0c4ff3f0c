#include "saving/VersionCompression.h"

#include <zstd.h>

#include <algorithm>
#include <array>

#include "files/LateLibrary.h"

namespace {

// Ten versions of LORD's own LORDTXT.DAT, each a section apart, in less
// than twice its size (zstd's default level takes 2.1 times), at about
// 150 MB/s a thread.
constexpr int kLevel = 5;
// A file of several jobs is compressed on a few threads, a job each; the
// frame is the same for any number of them.
constexpr int kWorkers = 4;
constexpr int kJobSize = 1 << 20;

constexpr std::array<uint8_t, 4> kFrameMagic = {0x28, 0xB5, 0x2F, 0xFD};

std::string LibzstdName() { return "libzstd.so." + std::to_string(ZSTD_VERSION_MAJOR); }

struct ZstdCalls {
    decltype(&ZSTD_createCCtx) createCCtx = nullptr;
    decltype(&ZSTD_freeCCtx) freeCCtx = nullptr;
    decltype(&ZSTD_CCtx_setParameter) setParameter = nullptr;
    decltype(&ZSTD_compress2) compress = nullptr;
    decltype(&ZSTD_compressBound) compressBound = nullptr;
    decltype(&ZSTD_getFrameContentSize) contentSize = nullptr;
    decltype(&ZSTD_decompress) decompress = nullptr;
    decltype(&ZSTD_isError) isError = nullptr;
    bool Loaded() const {
        return createCCtx && freeCCtx && setParameter && compress && compressBound && contentSize && decompress &&
               isError;
    }
};

// Nothing when the library cannot be loaded.
const ZstdCalls* Zstd() {
    static const ZstdCalls calls = [] {
        ZstdCalls found;
        if (void* library = OpenLateLibrary(LibzstdName())) {
            FindCall(library, found.createCCtx, "ZSTD_createCCtx");
            FindCall(library, found.freeCCtx, "ZSTD_freeCCtx");
            FindCall(library, found.setParameter, "ZSTD_CCtx_setParameter");
            FindCall(library, found.compress, "ZSTD_compress2");
            FindCall(library, found.compressBound, "ZSTD_compressBound");
            FindCall(library, found.contentSize, "ZSTD_getFrameContentSize");
            FindCall(library, found.decompress, "ZSTD_decompress");
            FindCall(library, found.isError, "ZSTD_isError");
        }
        return found;
    }();
    return calls.Loaded() ? &calls : nullptr;
}

bool BeginsAsFrame(const std::vector<uint8_t>& bytes) {
    return bytes.size() >= kFrameMagic.size() && std::equal(kFrameMagic.begin(), kFrameMagic.end(), bytes.begin());
}

}  // namespace

std::optional<std::vector<uint8_t>> StoredVersion(const std::vector<uint8_t>& bytes) {
    const ZstdCalls* zstd = Zstd();
    if (zstd == nullptr) {
        if (BeginsAsFrame(bytes)) return std::nullopt;
        return bytes;
    }
    ZSTD_CCtx* context = zstd->createCCtx();
    if (context == nullptr) return std::nullopt;
    zstd->setParameter(context, ZSTD_c_compressionLevel, kLevel);
    zstd->setParameter(context, ZSTD_c_checksumFlag, 1);
    if (bytes.size() >= 2 * static_cast<size_t>(kJobSize)) {
        // A library built without threads refuses; it compresses all the same.
        zstd->setParameter(context, ZSTD_c_nbWorkers, kWorkers);
        zstd->setParameter(context, ZSTD_c_jobSize, kJobSize);
    }
    std::vector<uint8_t> stored(zstd->compressBound(bytes.size()));
    const size_t size = zstd->compress(context, stored.data(), stored.size(), bytes.data(), bytes.size());
    zstd->freeCCtx(context);
    if (zstd->isError(size)) return std::nullopt;
    stored.resize(size);
    return stored;
}

VersionContent ContentOfVersion(const std::vector<uint8_t>& stored, size_t limit) {
    if (!BeginsAsFrame(stored)) return {stored, std::nullopt};
    const ZstdCalls* zstd = Zstd();
    if (zstd == nullptr) return {{}, "is compressed, and " + LibzstdName() + " cannot be loaded to read it"};
    const unsigned long long size = zstd->contentSize(stored.data(), stored.size());
    if (size == ZSTD_CONTENTSIZE_ERROR || size == ZSTD_CONTENTSIZE_UNKNOWN) return {{}, "is damaged"};
    if (size > limit) return {{}, "would hold more than the " + std::to_string(limit) + " bytes a version can"};
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    // The frame's checksum tells a damaged version, and its stated size one cut short.
    const size_t got = zstd->decompress(bytes.data(), bytes.size(), stored.data(), stored.size());
    if (zstd->isError(got) || got != bytes.size()) return {{}, "is damaged"};
    return {std::move(bytes), std::nullopt};
}
