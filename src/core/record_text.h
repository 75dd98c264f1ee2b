#pragma once

#include <memory>
#include <string>

namespace velmora {

class UserData;

/// The record's saved text, kept from one save to the next: each field's part of it is written again only when the
/// field has changed since, so that the many saves that change little or nothing cost a comparison and not a whole
/// record's worth of JSON. The text is always the one that UserData::ToJsonText would write.
class RecordText {
 public:
  RecordText();
  ~RecordText();

  const std::string& Of(const UserData& record);

 private:
  struct Fields;
  std::unique_ptr<Fields> m_Fields;
  std::string m_Text;
};

}  // namespace velmora
