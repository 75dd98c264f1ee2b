#pragma once

#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_view.h"

namespace engine {

// Pages side by side, each as large as the view, that come to rest on one. The active children of Content() are the
// pages.
class SnapPages : public ScrollView, public Arranger {
 public:
  SnapPages();

  Signal<int> onPageChanged;

  Node& AddPage(std::string name = "Page");
  void ClearPages();
  int PageCount() const { return int(Pages().size()); }
  int Page() const { return m_Page; }
  // Slides there, or jumps; the page is held to those that exist.
  void GoToPage(int page, bool immediately = false);
  void NextPage() { GoToPage(m_Page + 1); }
  void PreviousPage() { GoToPage(m_Page - 1); }

  bool Arrange() override;

 private:
  void OnDragEnd(const Drag& drag) override;
  bool OnWheel(Vec2 notches) override;
  void OnEnable() override { GoToPage(m_Page, true); }
  std::vector<Node*> Pages() const;

  int m_Page = 0;
  float m_PageWidth = 0;
};

// A row of dots, one for each page, with the current one lit. A single page has none.
class PageDots : public Component {
 public:
  explicit PageDots(SnapPages& pages, Color lit = kWhite, Color dim = kWhite.WithAlpha(0.4f), float dotSize = 18);

 private:
  void OnLateUpdate() override;

  Handle<SnapPages> m_Pages;
  Color m_Lit;
  Color m_Dim;
  float m_DotSize;
};

}  // namespace engine
