#include "model/line_store.h"

#include "model/text_result.h"

namespace duva {

void LineStore::Clear() {
    bytes_.clear();
    ends_.clear();
}

void LineStore::Append(std::string_view line) {
    bytes_.append(line);
    ends_.push_back(bytes_.size());
}

std::string_view LineStore::Line(std::size_t i) const {
    const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(bytes_).substr(begin, ends_[i] - begin);
}

std::string LineStore::Bytes() const {
    std::string out;
    out.reserve(bytes_.size() + 2 * ends_.size());
    std::size_t begin = 0;
    for (std::size_t end : ends_) {
        out.append(bytes_, begin, end - begin);
        out += kLineEnd;
        begin = end;
    }
    return out;
}

} // namespace duva
