#version 300 es
// Lays a small picture of particles over the camera's, with alpha premultiplied. On a surface the depth of the
// camera's picture changes evenly from pixel to pixel, so the depth of a pixel is close to what the four small
// pixels around it foretell between them, and the small picture is blended smoothly there. At an edge it is
// not: the pixel then takes the small pixel nearest it in depth, so that particles past a solid do not smear
// over it, and those in front of it keep their own edge.
precision highp float;

uniform sampler2D _ParticleRT;
uniform highp sampler2D _CameraDepthTexture;
uniform highp sampler2D _CameraDepthLowRes;
uniform vec4 _LowResPixelSize;    // 1 / the small picture's width and height
uniform vec4 _LowResTextureSize;  // its width and height
uniform float _DepthMult;         // scales a difference in depth before it is held against the threshold
uniform float _Threshold;

in vec2 uv;
out vec4 color;

// Where the small pixel whose middle is at `middle` took its depth from, as the downsample does.
vec2 TakenFrom(vec2 middle, vec2 full) { return (floor(middle * full + 0.5) + 0.5) / full; }

void main() {
  vec2 full = vec2(textureSize(_CameraDepthTexture, 0));
  float depth = texture(_CameraDepthTexture, uv).r;
  vec2 step = _LowResPixelSize.xy;
  // The middle of the small pixel at the bottom left of the four around this point.
  vec2 first = (floor(uv * _LowResTextureSize.xy - 0.5) + 0.5) * step;
  vec2 low = TakenFrom(first, full);
  vec2 high = TakenFrom(first + step, full);
  vec2 across = clamp((uv - low) / (high - low), 0.0, 1.0);

  vec2 places[4] = vec2[4](first, first + vec2(step.x, 0.0), first + vec2(0.0, step.y), first + step);
  float depths[4];
  vec2 nearest = first;
  float nearestGap = 1e30;
  for (int i = 0; i < 4; ++i) {
    depths[i] = texture(_CameraDepthLowRes, places[i]).r;
    float gap = abs(depths[i] - depth);
    if (gap < nearestGap) {
      nearestGap = gap;
      nearest = places[i];
    }
  }
  float foretold = mix(mix(depths[0], depths[1], across.x), mix(depths[2], depths[3], across.x), across.y);
  bool edge = abs(foretold - depth) * _DepthMult >= _Threshold;
  color = texture(_ParticleRT, edge ? nearest : uv);
}
