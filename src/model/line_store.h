// An ordered list of text lines kept in one contiguous buffer: the hidden
// text buffer of the main window. Appending a line costs its bytes plus one
// offset; there is no per-line allocation.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace duva {

class LineStore {
  public:
    LineStore() = default;
    explicit LineStore(std::string_view firstLine) { Append(firstLine); }

    void Clear();
    void Append(std::string_view line);
    // Appends a line built in place by `build(std::string&)`, which appends
    // the line's characters to the buffer it is given.
    template <class Build> void AppendWith(Build&& build) {
        build(bytes_);
        ends_.push_back(bytes_.size());
    }

    std::size_t Count() const { return ends_.size(); }
    std::string_view Line(std::size_t i) const;

    // Every line followed by CR LF: the bytes of the text file.
    std::string Bytes() const;

  private:
    std::string bytes_;
    std::vector<std::size_t> ends_;
};

} // namespace duva
