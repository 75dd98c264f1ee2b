// The file, little-endian: a version byte, a 32-bit count, and for each entry whether it has an identifier, that
// identifier, title, text, data, badge and the delivery time in ticks. A string is its length, in groups of seven bits
// from the lowest, and its bytes.

#include "services/notifications/pending_notification.h"

#include "engine/host/files.h"

namespace velmora {
namespace {

constexpr uint8_t kVersion = 1;
constexpr int kLengthBits = 7;
// The value 128, the top bit of a byte. It marks a group of a length that is followed by another.
constexpr uint8_t kMoreFollows = 1 << kLengthBits;

class Writer {
 public:
  // The type decides how many bytes are written, so callers fix it by a cast or a template
  // argument. As an int32_t, 300 becomes 44, 1, 0, 0, whatever the byte order of the machine.
  template <std::integral T>
  void Number(T value) {
    for (size_t byte = 0; byte < sizeof(T); ++byte)
      bytes += static_cast<char>(static_cast<uint64_t>(value) >> 8 * byte);
  }

  void Text(std::string_view text) {
    size_t length = text.size();
    // The narrowing to a byte drops the higher bits. A length of 300 gives 172 (its low seven
    // bits, 44, plus 128) and then 2.
    for (; length >= kMoreFollows; length >>= kLengthBits) Number<uint8_t>(length | kMoreFollows);
    Number<uint8_t>(length);
    bytes += text;
  }

  std::string bytes;
};

/// Throws when the bytes run out.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : m_Bytes(bytes) {}

  template <std::integral T>
  T Number() {
    uint64_t value = 0;
    // Read as unsigned, because a negative char would widen into ones that spoil the higher bytes.
    for (int shift = 0; const unsigned char byte : Take(sizeof(T))) value |= uint64_t{byte} << 8 * shift++;
    return static_cast<T>(value);
  }

  std::string Text() {
    size_t length = 0;
    // Five groups at most. The bytes 172 and 2 give 44 + (2 << 7) = 300.
    for (int shift = 0; shift < 32; shift += kLengthBits) {
      const auto group = Number<uint8_t>();
      length |= static_cast<size_t>(group % kMoreFollows) << shift;
      if (group < kMoreFollows) return std::string(Take(length));
    }
    throw std::runtime_error("a text has no valid length");
  }

 private:
  // The length is checked before anything is copied, so a damaged one cannot ask for more than the
  // file holds. The view points into the caller's bytes, which must outlive the reader.
  std::string_view Take(size_t count) {
    if (count > m_Bytes.size()) throw std::runtime_error("it ends too soon");
    return std::exchange(m_Bytes, m_Bytes.substr(count)).substr(0, count);
  }

  std::string_view m_Bytes;
};

// Reads in the very order in which SavePendingNotifications writes; a change to one needs the same
// change to the other. Scheduled and Reschedule are not stored and come back false.
PendingNotification ReadEntry(Reader& reader) {
  PendingNotification entry;
  GameNotification& notification = entry.Notification;
  if (reader.Number<uint8_t>() != 0) notification.Id = reader.Number<int32_t>();
  for (std::string* text : {&notification.Title, &notification.Body, &notification.Data}) *text = reader.Text();
  notification.BadgeNumber = reader.Number<int32_t>();
  entry.DeliveryTime = DateTime::FromTicks(reader.Number<int64_t>(), DateKind::Local);
  return entry;
}

}  // namespace

void SavePendingNotifications(const std::filesystem::path& file, const std::vector<PendingNotification>& entries) {
  Writer writer;
  writer.Number(kVersion);
  writer.Number(static_cast<int32_t>(entries.size()));
  for (const PendingNotification& entry : entries) {
    const GameNotification& notification = entry.Notification;
    // This byte tells the reader whether four bytes of id follow.
    writer.Number<uint8_t>(notification.Id.has_value());
    if (notification.Id) writer.Number<int32_t>(*notification.Id);
    for (const std::string* text : {&notification.Title, &notification.Body, &notification.Data}) writer.Text(*text);
    writer.Number<int32_t>(notification.BadgeNumber);
    writer.Number(entry.DeliveryTime.Ticks());
  }
  // The whole content is ready before the file is touched, and a failed write costs only the saved
  // entries, not the pause that asked for them.
  try {
    Files::Write(file, writer.bytes);
  } catch (const std::runtime_error& error) {
    Log::Warning("The pending notifications were not saved: {}", error.what());
  }
}

std::vector<PendingNotification> LoadPendingNotifications(const std::filesystem::path& file) {
  const auto bytes = Files::Read(file);
  if (!bytes) return {};
  try {
    Reader reader(*bytes);
    reader.Number<uint8_t>();
    const auto count = reader.Number<int32_t>();
    if (count < 0) throw std::runtime_error("its count is negative");
    // A count that is too large needs no check of its own: the reader throws when the bytes run
    // out, and the entries read so far are dropped with the rest.
    std::vector<PendingNotification> entries;
    while (std::ssize(entries) < count) entries.push_back(ReadEntry(reader));
    return entries;
  } catch (const std::runtime_error& error) {
    Log::Warning("{} is ignored: {}", file.string(), error.what());
    return {};
  }
}

}  // namespace velmora
