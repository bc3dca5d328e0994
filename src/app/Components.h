#pragma once

/// Names every layer's components for the templates in `assets/Templates/`.
void RegisterComponents();
