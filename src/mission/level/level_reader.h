#pragma once

#include "mission/level/level_info.h"

namespace karvoss {

struct TargetObjectXmlLevel {
  int index = 0;
  Ref<Node> obj;
  KV_RECORD(TargetObjectXmlLevel, index, obj);
};

// The objects of a scene that its level files refer to by number.
class XmlLevelBaseElement : public Component {
 public:
  std::vector<TargetObjectXmlLevel> levelObj;

  // Empty when there is none.
  Ref<Node> Find(int index) const;

  KV_FIELDS(XmlLevelBaseElement, Component, levelObj);
};

class XMLLevelRead {
 public:
  // The entries of "XMLInfo/EnemiesXML/<path>.xml". A file that is missing, unreadable or empty is logged and
  // gives none.
  static std::vector<LevelInfo> LoadLevel(const std::string& path);

  // Builds the wanted entry, or the nearest that the file has, and returns the index of the one built.
  static int ReadObject(const std::string& path, int level);
};

}  // namespace karvoss
