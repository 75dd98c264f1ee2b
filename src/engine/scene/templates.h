#pragma once

#include "engine/scene/node.h"

namespace engine {

// Fills a fresh node with components and children.
using Template = std::function<void(Node& root)>;

// The template of a component that lays itself out with `void Build(Node& root, arguments...)`.
template <class T, class... Arguments>
Template TemplateOf(Arguments... arguments) {
  return [arguments...](Node& root) { root.Build<T>(arguments...); };
}

// Templates by name: a path such as "Cups/Green", or a screen's key.
class Templates {
 public:
  static void Register(std::string name, Template build);
  // Registers a screen under its T::NAME.
  template <class T>
  static void Register() {
    Register(std::string(T::NAME), TemplateOf<T>());
  }
  static bool Has(std::string_view name);
  // Empty when there is none.
  static Template Find(std::string_view name);
  // Answers on a later frame, with an empty template when there is none.
  static void Request(std::string name, std::function<void(Template)> answer);

  // Builds a last child of `parent` (or a scene root) and wakes it. Made by name it takes the path's last part as its
  // name; an unknown name throws.
  static Node& Make(std::string_view name, NodeRef parent = {});
  static Node& Make(const Template& build, std::string name, NodeRef parent = {});
  template <class T>
  static T& Make(std::string_view name, NodeRef parent = {}) {
    return *Make(name, std::move(parent)).Get<T>();
  }
  // Another object from the template that made `original`, in its local pose.
  static Node& Copy(const Node& original, NodeRef parent = {});
};

}  // namespace engine
