/*
 * Keeps one pool per template under a key, the last part of the template's path. Pulling reuses
 * the object that has been idle longest, or makes one when none is left. An archived object finds
 * its pool again by its own name, so renaming one that is out cuts it off.
 */
#include "core/pool_manager.h"

namespace velmora {

void PoolManager::AddTemplate(std::string_view path, int preCacheAmount) {
  Template build = Templates::Find(path);
  if (!build) return Log::Error("There is no template {} to pool", path);

  // "ui/Coin" gives "Coin". Without a slash, rfind's npos plus 1 wraps to 0 and the whole path is
  // the key.
  const std::string key(path.substr(path.rfind('/') + 1));
  Pool& pool = m_Pool[key] = {std::move(build)};
  for (int i = 0; i < preCacheAmount; ++i) ArchiveToPool(Make(key, pool));
}

Handle<Node> PoolManager::PullFromPool(const std::string& key, NodeRef parent) {
  const auto found = m_Pool.find(key);
  if (found == m_Pool.end()) return {};
  Pool& pool = found->second;
  // Idle objects can be destroyed while they wait here, so dead handles go before the choice
  // between reuse and making.
  std::erase_if(pool.idle, [](const Handle<Node>& object) { return !object || object->IsDoomed(); });

  Handle<Node> object;
  if (pool.idle.empty()) {
    object = Make(key, pool);
  } else {
    object = pool.idle.front();
    pool.idle.pop_front();
    object->SetActive(true);
  }
  object->SetParent(parent);
  return object;
}

void PoolManager::ArchiveToPool(Node& object) {
  const auto found = m_Pool.find(object.Name());
  if (found == m_Pool.end()) return;
  Pool& pool = found->second;
  // Archived twice, an object would later be handed to two callers.
  if (std::ranges::count(pool.idle, &object, &Handle<Node>::Get) > 0) return;

  pool.idle.emplace_back(object);
  object.SetActive(false);
  object.SetParent(node);
  object.SetLocalScale(pool.scale);
  object.SetLocalRotation(pool.rotation);
  object.SetLocalPosition(pool.position);
}

Node& PoolManager::Make(const std::string& key, Pool& pool) {
  Node& object = Templates::Make(pool.build, key, node);
  pool.position = object.LocalPosition();
  pool.rotation = object.LocalRotation();
  pool.scale = object.LocalScale();
  return object;
}

}  // namespace velmora
