#version 440

// Three-plane 4:2:0 picture to RGB, with range expansion, optional picture
// adjustment and the colour matrix of the stream's standard.
layout(location = 0) in vec2 v_uv;
layout(location = 0) out vec4 fragColor;

layout(binding = 0) uniform sampler2D yTex;
layout(binding = 1) uniform sampler2D uTex;
layout(binding = 2) uniform sampler2D vTex;

// bcs: brightness, contrast, saturation, adjustment on (> 0.5)
// gam: gamma, full range (> 0.5), unused, unused
// mat: red from V, green from U, green from V, blue from U
layout(std140, binding = 3) uniform Adjust {
    vec4 bcs;
    vec4 gam;
    vec4 mat;
} adj;

void main()
{
    float y = texture(yTex, v_uv).r;
    float u = texture(uTex, v_uv).r - 128.0 / 255.0;
    float v = texture(vTex, v_uv).r - 128.0 / 255.0;

    if (adj.gam.y <= 0.5) {
        y = (y - 16.0 / 255.0) * (255.0 / 219.0);
        u *= 255.0 / 224.0;
        v *= 255.0 / 224.0;
    }

    bool adjust = adj.bcs.w > 0.5;
    if (adjust) {
        y = (y - 0.5) * adj.bcs.y + 0.5;
        y *= adj.bcs.x;
        u *= adj.bcs.z;
        v *= adj.bcs.z;
    }

    vec3 rgb = vec3(y + adj.mat.x * v,
                    y - adj.mat.y * u - adj.mat.z * v,
                    y + adj.mat.w * u);
    rgb = clamp(rgb, 0.0, 1.0);

    if (adjust)
        rgb = pow(rgb, vec3(1.0 / max(adj.gam.x, 0.1)));

    fragColor = vec4(rgb, 1.0);
}
