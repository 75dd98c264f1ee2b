#pragma once

#include <deque>
#include <map>

#include "core/singleton.h"

namespace velmora {

/// Keeps inactive objects ready, and hands them out and takes them back by their name.
class PoolManager : public Singleton<PoolManager> {
 public:
  /// Starts a pool of the template at this path, replacing one of the same key: the path's last part. An unknown
  /// template is logged and skipped.
  void AddTemplate(std::string_view path, int preCacheAmount);
  bool Has(const std::string& key) const { return m_Pool.contains(key); }

  /// An object under `parent`, with its world pose kept; a new one if none is left. Empty for an unknown key.
  Handle<Node> PullFromPool(const std::string& key, NodeRef parent);
  template <class T>
  Handle<T> PullFromPool(const std::string& key, NodeRef parent) {
    const Handle<Node> object = PullFromPool(key, std::move(parent));
    return object ? object->Get<T>() : nullptr;
  }
  /// Takes an object back, in its template's pose. One whose name is no pool's key is left alone.
  void ArchiveToPool(Node& object);

 private:
  struct Pool {
    Template build;
    std::deque<Handle<Node>> idle;
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    Vec3 scale = kOne;
  };

  Node& Make(const std::string& key, Pool& pool);

  std::map<std::string, Pool> m_Pool;
};

}  // namespace velmora
