/*
 * Keeps builder functions by name and runs them on fresh nodes. Making by name looks up the
 * builder and hands it to the other Make(), which stores it in the new root before running it.
 * Copy() runs that stored builder again, so of later changes to the original only its name and
 * local pose carry over.
 */
#include "engine/scene/templates.h"

#include <map>

#include "engine/base/immortal.h"
#include "engine/frame.h"

namespace engine {
namespace {

auto& Registry() { return Immortal<std::map<std::string, Template, std::less<>>>(); }

}  // namespace

void Templates::Register(std::string name, Template build) { Registry()[std::move(name)] = std::move(build); }

bool Templates::Has(std::string_view name) { return Registry().contains(name); }

Template Templates::Find(std::string_view name) {
  const auto found = Registry().find(name);
  return found == Registry().end() ? Template() : found->second;
}

void Templates::Request(std::string name, std::function<void(Template)> answer) {
  Frame::Post([name = std::move(name), answer = std::move(answer)] { answer(Find(name)); });
}

Node& Templates::Make(std::string_view name, NodeRef parent) {
  const Template build = Find(name);
  if (!build) throw std::runtime_error("there is no template " + std::string(name));
  // "Cups/Green" gives "Green". Without a slash, npos + 1 wraps to 0 and the whole name is used.
  return Make(build, std::string(name.substr(name.rfind('/') + 1)), std::move(parent));
}

Node& Templates::Make(const Template& build, std::string name, NodeRef parent) {
  const BuildScope scope;
  Node& root = parent ? parent->Child(std::move(name)) : Node::Create(std::move(name));
  root.m_Template = std::make_shared<const Template>(build);
  try {
    build(root);
  } catch (...) {
    // Half an object must never wake.
    root.Hidden().Destroy();
    throw;
  }
  return root;
}

Node& Templates::Copy(const Node& original, NodeRef parent) {
  if (!original.m_Template) throw std::logic_error(original.Path() + " was not made from a template");
  // Holds back waking until the pose is set, since the scope inside Make() ends too early for
  // that.
  const BuildScope scope;
  Node& copy = Make(*original.m_Template, original.Name(), std::move(parent));
  copy.SetLocalPosition(original.LocalPosition());
  copy.SetLocalRotation(original.LocalRotation());
  copy.SetLocalScale(original.LocalScale());
  return copy;
}

}  // namespace engine
