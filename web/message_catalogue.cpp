// SPDX-License-Identifier: GPL-3.0-or-later
// The three gettext functions the tools' language calls (tool_language.cpp),
// for the browser build: the C library's gettext of emscripten 3.1.6 (musl)
// reads outside memory when it maps a catalogue. These read the same .mo
// catalogues, which the build puts in the module's files, from
// <dir>/<LANGUAGE>/LC_MESSAGES/<domain>.mo, LANGUAGE being the language
// UseToolLanguage sets ("ja" or "en").
//
// A .mo file: magic 0x950412de, revision, the count N, the offsets of the
// original and of the translated strings' tables; each table holds N
// (length, offset) pairs of 32-bit numbers, the originals sorted.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace {

class Catalogue {
  public:
    explicit Catalogue(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (bytes_.size() < 20 || Word(0) != 0x950412de)
            bytes_.clear();
    }

    // The translation of `key`, or nullptr.
    const char* Find(const char* key) const {
        if (bytes_.empty())
            return nullptr;
        const std::uint32_t count = Word(8);
        std::uint32_t low = 0, high = count;
        while (low < high) {
            const std::uint32_t mid = low + (high - low) / 2;
            const int c = std::strcmp(key, String(Word(12), mid));
            if (c == 0)
                return String(Word(16), mid);
            if (c < 0)
                high = mid;
            else
                low = mid + 1;
        }
        return nullptr;
    }

  private:
    std::uint32_t Word(std::size_t at) const {
        if (at + 4 > bytes_.size())
            return 0;
        std::uint32_t w;
        std::memcpy(&w, bytes_.data() + at, 4);
        return w;
    }
    // The string `index` of the table at `table`; "" where the file is cut.
    const char* String(std::uint32_t table, std::uint32_t index) const {
        const std::size_t entry = std::size_t(table) + std::size_t(index) * 8;
        const std::size_t length = Word(entry), offset = Word(entry + 4);
        if (offset + length >= bytes_.size() || bytes_[offset + length] != '\0')
            return "";
        return bytes_.data() + offset;
    }

    std::string bytes_;
};

std::map<std::string, std::string>& Folders() {
    static std::map<std::string, std::string> folders;
    return folders;
}

const Catalogue& CatalogueOf(const std::string& domain) {
    static std::map<std::string, Catalogue> catalogues;
    const char* language = std::getenv("LANGUAGE");
    const std::string path =
        Folders()[domain] + "/" + (language ? language : "") + "/LC_MESSAGES/" + domain + ".mo";
    auto found = catalogues.find(path);
    if (found == catalogues.end())
        found = catalogues.emplace(path, Catalogue(path)).first;
    return found->second;
}

} // namespace

extern "C" {

char* bindtextdomain(const char* domain, const char* dir) {
    if (!domain)
        return nullptr;
    if (dir)
        Folders()[domain] = dir;
    return const_cast<char*>(Folders()[domain].c_str());
}

char* bind_textdomain_codeset(const char*, const char* codeset) {
    return const_cast<char*>(codeset);
}

char* dgettext(const char* domain, const char* key) {
    if (!domain || !key)
        return const_cast<char*>(key);
    const char* translation = CatalogueOf(domain).Find(key);
    return const_cast<char*>(translation && *translation ? translation : key);
}

} // extern "C"
